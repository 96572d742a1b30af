/*
 * Builds the import form and, on OK, turns a text table into a DragCurve added to the store's
 * list. OK is a chain of refusals: field ranges, file, name, duplicate name, diameter and mass,
 * reading the table, then the store's own answer. Each refusal leaves the dialog open, and m_Curve
 * is set only after the store has accepted the curve. The form box takes no part in the field
 * exchange: FollowForm and OnOK read its index directly, 1 being the bullet's own drag.
 */
#include "gui/dialogs/ImportDragCurve.h"

#include "engine/DragCurveImport.h"
#include "gui/FieldExchange.h"
#include "gui/dialogs/DialogLayout.h"
#include "platform/Ui.h"
#include "records/DataStore.h"
#include "records/RecordFields.h"
#include "tlmath/Units.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{
// The widest table a column number may name.
constexpr int MAX_COLUMN = 50;
// Reference diameters and masses: a bullet's, in inches and grains.
constexpr double MAX_DIAMETER = 20;
constexpr double MAX_MASS = 10000;
} // namespace

ImportDragCurve::ImportDragCurve(const DialogContext& ctx, QWidget* pParent)
    : CExchangeDialog(ctx.ui, pParent), m_ctx(ctx)
{
    // The captions further down are picked from the same ctx.units, so the unit a caption names
    // and the unit of the exchanged number stay in step.
    SetUnits(ctx.units);
    setWindowTitle(QStringLiteral("Import Drag Curve"));
    auto* pGrid = new QGridLayout;
    m_pFile = AddTextEdit(this, pGrid, 0, 3, "File:", "editFile");
    QPushButton* pBrowse = MakeButton(this, "&Browse...", "buttonBrowse");
    pGrid->addWidget(pBrowse, 0, 3);
    connect(pBrowse, &QPushButton::clicked, this, [this] { Browse(); });
    m_pMachColumn = AddEdit(this, pGrid, 1, 0, "Mach number in column:", "editMachColumn");
    m_pCdColumn = AddEdit(this, pGrid, 2, 0, "Drag coefficient in column:", "editCdColumn");
    m_pName = AddTextEdit(this, pGrid, 3, 3, "Name:", "editName");
    auto* pFormLabel = new QLabel(QStringLiteral("&Form:"), this);
    m_pForm = new QComboBox(this);
    m_pForm->setObjectName(QStringLiteral("comboForm"));
    m_pForm->addItem(QStringLiteral("Drag function for a BC"));
    m_pForm->addItem(QStringLiteral("The bullet's own drag"));
    pFormLabel->setBuddy(m_pForm);
    pGrid->addWidget(pFormLabel, 4, 0);
    pGrid->addWidget(m_pForm, 4, 1, 1, 2);
    // Connected only after the entries are in: adding the first entry changes the current index,
    // and FollowForm would then run before the diameter and mass edits exist.
    connect(m_pForm, &QComboBox::currentIndexChanged, this, [this] { FollowForm(); });
    const bool metric = ctx.units == UnitSystem::Metric;
    m_pDiameter =
        AddEdit(this, pGrid, 5, 0,
                metric ? "Reference diameter (mm):" : "Reference diameter (in):", "editDiameter");
    m_pMass = AddEdit(this, pGrid, 6, 0,
                      metric ? "Reference mass (g):" : "Reference mass (grains):", "editMass");
    m_pNotes = AddTextEdit(this, pGrid, 7, 3, "Notes:", "editNotes");
    SetFieldsLayout(pGrid);
    // Index 0 was selected before the connection was made, so the initial read-only state has to
    // be set by hand.
    FollowForm();
}

void ImportDragCurve::FollowForm()
{
    const bool own = m_pForm->currentIndex() == 1;
    SetEditReadOnly(m_pDiameter, !own);
    SetEditReadOnly(m_pMass, !own);
}

void ImportDragCurve::Browse()
{
    const QString file = QFileDialog::getOpenFileName(
        this, QStringLiteral("Import Drag Curve"),
        QString::fromStdString(m_pFile->text().toStdString()),
        QStringLiteral("Drag curves (*.csv *.txt *.drg *.dat);;All files (*)"));
    // A cancelled file dialog returns an empty string; the path already typed is then kept.
    if (!file.isEmpty())
        m_pFile->setText(file);
}

void ImportDragCurve::DoDataExchange(CFieldExchange& dx)
{
    dx.Text(m_pFile, m_sFile, 4096);
    dx.Integer(m_pMachColumn, m_iMachColumn, 1, MAX_COLUMN);
    dx.Integer(m_pCdColumn, m_iCdColumn, 1, MAX_COLUMN);
    dx.Text(m_pName, m_sName, recfields::NAME_LENGTH);
    // Shown for both forms; only the bullet's own drag uses them.
    dx.Number(m_pDiameter, m_dDiameter, std::optional(DisplayQuantity::Size), 0, MAX_DIAMETER, 4);
    // Zero passes here because a drag function needs neither value; OnOK asks for both above zero
    // when the form is the bullet's own drag.
    dx.Number(m_pMass, m_dMass, std::optional(DisplayQuantity::Mass), 0, MAX_MASS, 4);
    dx.Text(m_pNotes, m_sNotes, recfields::NOTES_LENGTH);
}

void ImportDragCurve::OnOK()
{
    if (!UpdateData(true))
        return;
    const char* caption = "Import Drag Curve";
    if (m_sFile.empty())
    {
        GetUi().Message("Please name the file to import.", caption);
        m_pFile->setFocus();
        return;
    }
    if (m_sName.empty())
    {
        GetUi().Message("Please give the curve a name.", caption);
        m_pName->setFocus();
        return;
    }
    if (FindDragCurve(m_ctx.store.m_curves, m_sName.c_str()) >= 0)
    {
        GetUi().Message("A drag curve named " + m_sName +
                            " exists already; please choose another name.",
                        caption);
        m_pName->setFocus();
        return;
    }
    const bool own = m_pForm->currentIndex() == 1;
    // The focus goes to the first value lacking: with diameter 0.308 and mass 0 to the mass, with
    // both 0 to the diameter.
    if (own && !(m_dDiameter > 0 && m_dMass > 0))
    {
        GetUi().Message("The bullet's own drag needs its reference diameter and mass.", caption);
        (m_dDiameter > 0 ? m_pMass : m_pDiameter)->setFocus();
        return;
    }
    // Read into locals, so a failed import touches neither the store nor m_Curve.
    std::vector<DragPoint> points;
    std::string error;
    if (!ReadDragCurveFile(m_sFile, {m_iMachColumn, m_iCdColumn}, points, error))
    {
        GetUi().Message("The file was not imported:\n" + error, caption, MessageIcon::Warning);
        return;
    }
    DragCurve curve;
    curve.SetName(m_sName.c_str());
    curve.SetNotes(m_sNotes.c_str());
    curve.SetForm(own ? DragCurveForm::OwnDrag : DragCurveForm::Function);
    // The members hold inches and grains, the curve metres and kilograms: 0.308 in becomes
    // 0.0078232 m. For a drag function both are written as 0, whatever the read-only edits still
    // show.
    curve.SetDiameter(own ? Units::InchesToMetres(m_dDiameter) : 0.0);
    curve.SetMass(own ? Units::GrainsToKg(m_dMass) : 0.0);
    curve.SetPoints(std::move(points));
    if (!m_ctx.store.AddCurve(curve))
        return;
    m_Curve = curve;
    EndOK();
}
