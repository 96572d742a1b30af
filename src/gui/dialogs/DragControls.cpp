/*
 * Builds and runs the part of a cartridge dialog that holds extra BCs, the measured drag curve and
 * the powder's temperature data. Build creates the controls and must come first, since the other
 * methods use their pointers. Exchange then moves a cartridge's values in or out, while the click
 * handlers change the kind of BCs, the number of rows or the curve and report it through the
 * callback. The row edits all exist from the start: m_iRows says how many are in use, and
 * FollowRows shows or hides them to match. The curve box and m_curves run in parallel, entry by
 * entry.
 */
#include "gui/dialogs/DragControls.h"

#include "engine/DragCurve.h"
#include "gui/FieldExchange.h"
#include "gui/QtText.h"
#include "gui/dialogs/DialogLayout.h"
#include "gui/dialogs/ImportDragCurve.h"
#include "gui/dialogs/UnitLabels.h"
#include "platform/Ui.h"
#include "records/DataStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// The rows' edits are narrower than the other number edits: a velocity or a BC has few digits.
int RowEditWidth(const QWidget* pEdit)
{
    // Room for seven zeros in the edit's own font plus 12 pixels, so the width follows the font
    // size.
    return pEdit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 7 + 12;
}

QLineEdit* MakeRowEdit(QWidget* pParent, const QString& name)
{
    auto* pEdit = new QLineEdit(pParent);
    pEdit->setObjectName(name);
    pEdit->setFixedWidth(RowEditWidth(pEdit));
    return pEdit;
}

// A kind other than Bands gets the knot limit, None included. kRows is that same limit, so a row
// count held below it stays inside the edit arrays.
int RowLimit(BCScheduleKind kind)
{
    return kind == BCScheduleKind::Bands ? BCSchedule::MAX_BANDS : BCSchedule::MAX_KNOTS;
}
} // namespace

int DragControls::Build(QWidget* pParent, QGridLayout* pGrid, int iRow, int kColumns,
                        const DialogContext& ctx, std::function<void()> onChanged)
{
    // The context is copied, because OnImport, FillCurves and the labels still need it after Build
    // returns.
    m_ctx.emplace(ctx);
    m_fnChanged = std::move(onChanged);
    const auto changed = [this]
    {
        if (m_fnChanged)
            m_fnChanged();
    };

    // More BCs: how they are given and for which table, then their rows.
    auto* pBox = new QGroupBox(QStringLiteral("More BCs"), pParent);
    auto* pBoxLayout = new QVBoxLayout(pBox);
    auto* pLine = new QHBoxLayout;
    auto* pKindLabel = new QLabel(QStringLiteral("BCs:"), pBox);
    pScheduleKind = new QComboBox(pBox);
    pScheduleKind->setObjectName(QStringLiteral("comboScheduleKind"));
    // In the order of BCScheduleKind.
    for (const char* szKind : {"Single BC", "By velocity band", "By Mach number"})
        pScheduleKind->addItem(QString::fromLatin1(szKind));
    pKindLabel->setBuddy(pScheduleKind);
    SetPrompt(pScheduleKind,
              QStringLiteral("Single BC: the Ballistic Coef (G1) and the G7 BC above. By velocity "
                             "band: up to five BCs, each holding above its velocity, as makers "
                             "print them. By Mach number: up to ten BCs, linear between them"));
    auto* pTableLabel = new QLabel(QStringLiteral("for:"), pBox);
    pScheduleTable = new QComboBox(pBox);
    pScheduleTable->setObjectName(QStringLiteral("comboScheduleTable"));
    // Leaving out Zone breaks the match between index and model number, so each entry carries the
    // number as its data. Exchange finds and reads the table by that data, not by position.
    for (DragModel model : kDragModels)
        if (model != DragModel::Zone)
            pScheduleTable->addItem(QString::fromLatin1(DragModelName(model)),
                                    static_cast<int>(model));
    pTableLabel->setBuddy(pScheduleTable);
    SetPrompt(pScheduleTable, QStringLiteral("The drag table the BCs are for; under it they take "
                                             "the place of the single BC"));
    pScheduleMetro = new QCheckBox(QStringLiteral("Metro air"), pBox);
    pScheduleMetro->setObjectName(QStringLiteral("checkScheduleMetro"));
    SetPrompt(pScheduleMetro, QStringLiteral("Checked: the BCs are published against the Army "
                                             "Standard Metro atmosphere; unchecked: against ICAO"));
    pAddRow = MakeButton(pBox, "Add row", "buttonAddRow");
    pRemoveRow = MakeButton(pBox, "Remove row", "buttonRemoveRow");
    SetPrompt(pRemoveRow, QStringLiteral("Removes the last row"));
    for (QWidget* p : std::initializer_list<QWidget*>{pKindLabel, pScheduleKind, pTableLabel,
                                                      pScheduleTable, pScheduleMetro})
        pLine->addWidget(p);
    pLine->addStretch(1);
    pLine->addWidget(pAddRow);
    pLine->addWidget(pRemoveRow);
    pBoxLayout->addLayout(pLine);

    auto* pRows = new QGridLayout;
    for (int c = 0; c < kRowsPerLine; ++c)
    {
        m_pAtHeader[c] = new QLabel(pBox);
        m_pAtHeader[c]->setObjectName(QStringLiteral("labelRowAt%1").arg(c + 1));
        m_pBCHeader[c] = new QLabel(QStringLiteral("BC"), pBox);
        pRows->addWidget(m_pAtHeader[c], 0, 2 * c, Qt::AlignLeft | Qt::AlignBottom);
        pRows->addWidget(m_pBCHeader[c], 0, 2 * c + 1, Qt::AlignLeft | Qt::AlignBottom);
    }
    for (int i = 0; i < kRows; ++i)
    {
        pAt[i] = MakeRowEdit(pBox, QStringLiteral("editRowAt%1").arg(i + 1));
        pRowBC[i] = MakeRowEdit(pBox, QStringLiteral("editRowBC%1").arg(i + 1));
        const int line = 1 + i / kRowsPerLine;
        const int column = 2 * (i % kRowsPerLine);
        pRows->addWidget(pAt[i], line, column);
        pRows->addWidget(pRowBC[i], line, column + 1);
    }
    // The empty column after the last pair takes the spare width, which keeps the pairs together
    // at the left.
    pRows->setColumnStretch(2 * kRowsPerLine, 1);
    pBoxLayout->addLayout(pRows);
    pGrid->addWidget(pBox, iRow++, 0, 1, kColumns);

    // The measured curve, from the user's list.
    auto* pCurveLabel = new QLabel(QStringLiteral("Drag curve:"), pParent);
    pCurve = new QComboBox(pParent);
    pCurve->setObjectName(QStringLiteral("comboCurve"));
    // The box is sized for 16 characters whatever it holds, so a long curve name does not widen
    // the dialog.
    pCurve->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    pCurve->setMinimumContentsLength(16);
    pCurveLabel->setBuddy(pCurve);
    SetPrompt(pCurve, QStringLiteral("The measured drag curve the \"Measured curve\" model flies; "
                                     "your curves come from File > Import Drag Curve..."));
    pCurveLine = new QLabel(pParent);
    pCurveLine->setObjectName(QStringLiteral("labelCurve"));
    pImport = MakeButton(pParent, "Import...", "buttonImportCurve");
    SetPrompt(pImport, QStringLiteral("Imports a curve into your list from a text file, as File > "
                                      "Import Drag Curve... does, and chooses it"));
    auto* pCurveRow = new QHBoxLayout;
    pCurveRow->addWidget(pCurve);
    pCurveRow->addWidget(pCurveLine, 1);
    pCurveRow->addWidget(pImport);
    pGrid->addWidget(pCurveLabel, iRow, 0, Qt::AlignLeft | Qt::AlignVCenter);
    pGrid->addLayout(pCurveRow, iRow++, 1, 1, kColumns - 1);

    // The powder: the temperature the velocity was measured at and how much it changes.
    pPowderAt = AddEdit(pParent, pGrid, iRow, 0, "M.V. measured at (F):", "editPowderAt");
    SetPrompt(pPowderAt, QStringLiteral("The powder's temperature when the Velocity above was "
                                        "measured"));
    QHBoxLayout* pPowderRow = nullptr;
    pSensitivity = AddSideEdit(pParent, pGrid, iRow++, 2, "Sensitivity (fps/F):", "editSensitivity",
                               kColumns - 2, &pPowderRow);
    auto* pHint = new QLabel(QStringLiteral("blank: none"), pParent);
    pPowderRow->addWidget(pHint);
    pPowderRow->addStretch(1);
    SetPrompt(pSensitivity,
              QStringLiteral("How much the muzzle velocity changes per degree of the powder's "
                             "temperature (Edit > Conditions gives it; blank there: the air's); "
                             "blank: the velocity does not change"));

    // activated comes from the user's choices alone, so Exchange can set the boxes without
    // reporting a change. pParent is the context that ends the connections, but the handlers hold
    // this object, which must live as long as they can fire.
    QObject::connect(pScheduleKind, &QComboBox::activated, pParent, [this] { OnKindChosen(); });
    for (QComboBox* pBoxChoice : {pScheduleTable, pCurve})
        QObject::connect(pBoxChoice, &QComboBox::activated, pParent, changed);
    // Unlike activated, this signal also fires when the code sets the index, so the description
    // follows a choice made by FillCurves too.
    QObject::connect(pCurve, &QComboBox::currentIndexChanged, pParent, [this] { ShowCurveLine(); });
    QObject::connect(pScheduleMetro, &QCheckBox::clicked, pParent, changed);
    QObject::connect(pAddRow, &QPushButton::clicked, pParent, [this] { OnAddRow(); });
    QObject::connect(pRemoveRow, &QPushButton::clicked, pParent, [this] { OnRemoveRow(); });
    QObject::connect(pImport, &QPushButton::clicked, pParent,
                     [this, pParent] { OnImport(pParent); });
    // Hides the rows and sets the buttons for the empty state, before a first Exchange brings
    // values.
    FollowRows();
    return iRow;
}

// The index in the box is the kind's number; no choice at all (-1) is read as index 0.
BCScheduleKind DragControls::Kind() const
{
    BCScheduleKind kind = BCScheduleKind::None;
    BCScheduleKindFromNumber(static_cast<std::uint32_t>(std::max(0, pScheduleKind->currentIndex())),
                             kind);
    return kind;
}

// A single BC shows no rows but leaves m_iRows alone, so going back to bands or Mach numbers
// brings the same rows back.
int DragControls::ShownRows() const
{
    return Kind() == BCScheduleKind::None ? 0 : m_iRows;
}

// Runs in three modes. Showing sets the choices and row count from v, storing writes them to v,
// and a check-only pass leaves the choices alone and merely tests the edits. The choices are
// stored only if no earlier field of the dialog has failed.
void DragControls::Exchange(CFieldExchange& dx, recfields::CartridgeValues& v)
{
    const bool bShow = !dx.IsStore() && !dx.IsCheckOnly();
    const bool bStore = dx.IsStore() && dx.Ok();
    if (bShow)
    {
        pScheduleKind->setCurrentIndex(static_cast<int>(v.scheduleKind));
        pScheduleTable->setCurrentIndex(
            std::max(0, pScheduleTable->findData(static_cast<int>(v.scheduleTable))));
        // The kind and the row count are set before FollowRows and before the loop below, because
        // both depend on Kind() and ShownRows().
        m_iRows = static_cast<int>(v.schedule.size());
        FillCurves(v.pCurve);
        FollowRows();
    }
    else if (bStore)
    {
        v.scheduleKind = Kind();
        DragModelFromNumber(static_cast<std::uint32_t>(pScheduleTable->currentData().toInt()),
                            v.scheduleTable);
        // The position in the box is the position in m_curves. Entry 0 holds null, so choosing
        // "None" clears the cartridge's curve.
        const int iCurve = pCurve->currentIndex();
        if (iCurve >= 0 && iCurve < static_cast<int>(m_curves.size()))
            v.pCurve = m_curves[iCurve];
    }
    dx.Check(pScheduleMetro, v.bScheduleMetro);

    const BCScheduleKind kind = Kind();
    const int iRows = ShownRows();
    const recfields::NumberField& at =
        kind == BCScheduleKind::Bands ? recfields::BAND_VELOCITY : recfields::KNOT_MACH;
    // The loop below writes into v.schedule by row, so its size has to follow the table first.
    // Going from two rows to four appends two zero entries, and going from four to two drops the
    // last two. A single BC leaves the stored rows as they are.
    if (bStore && kind != BCScheduleKind::None)
        v.schedule.resize(static_cast<std::size_t>(iRows), BCEntry{0, 0});
    for (int i = 0; i < iRows; ++i)
    {
        // A check of one edit reads no value.
        BCEntry unused{0, 0};
        BCEntry& row = dx.IsCheckOnly() ? unused : v.schedule[static_cast<std::size_t>(i)];
        dx.Number(pAt[i], row.dAt, at);
        dx.Number(pRowBC[i], row.dBC, recfields::BC);
    }
    // Ok() is asked again instead of using bStore, since a row may have failed in the loop. The
    // rows are judged as a whole only when each of them was read.
    if (dx.IsStore() && dx.Ok() && kind != BCScheduleKind::None)
    {
        // A problem of one row puts the failure on that row's first edit, so iRow 2 marks
        // editRowAt3. A negative row means the problem belongs to no single row, and the Add row
        // button takes it.
        const recfields::ScheduleIssue issue = recfields::ScheduleProblem(v);
        if (!issue.sText.empty())
            dx.Fail(issue.iRow >= 0 ? static_cast<QWidget*>(pAt[issue.iRow]) : pAddRow,
                    issue.sText);
    }

    dx.Number(pPowderAt, v.dPowderAt, recfields::TEMPERATURE);
    dx.OptionalNumber(pSensitivity, v.powderSensitivity, recfields::POWDER_SENSITIVITY);
}

// Hidden rows are included, so the list has the same 2 * kRows + 2 edits whatever the row count,
// and a caller can fetch it once.
std::vector<QLineEdit*> DragControls::Edits() const
{
    std::vector<QLineEdit*> edits;
    for (int i = 0; i < kRows; ++i)
    {
        edits.push_back(pAt[i]);
        edits.push_back(pRowBC[i]);
    }
    edits.push_back(pPowderAt);
    edits.push_back(pSensitivity);
    return edits;
}

// The flag is kept because FollowRows works out the enabled state anew after every change of rows.
// The edits are not touched here; the caller reaches them through Edits().
void DragControls::SetReadOnly(bool bReadOnly)
{
    m_bReadOnly = bReadOnly;
    FollowRows();
}

// Derives visibility, headers and button states from the kind, m_iRows and the read-only flag. It
// keeps no state of its own, so it can be called at any time and must be called after one of the
// three changes.
void DragControls::FollowRows()
{
    const BCScheduleKind kind = Kind();
    const bool bRows = kind != BCScheduleKind::None;
    const int iShown = ShownRows();
    for (int i = 0; i < kRows; ++i)
    {
        pAt[i]->setVisible(i < iShown);
        pRowBC[i]->setVisible(i < iShown);
    }
    // A single BC also ends up with the velocity header, but with no rows shown the headers are
    // hidden.
    const QString header =
        kind == BCScheduleKind::Knots ? QStringLiteral("Mach") : QStringLiteral("Above (fps)");
    for (int c = 0; c < kRowsPerLine; ++c)
    {
        m_pAtHeader[c]->setText(UnitLabel(header, m_ctx ? m_ctx->units : UnitSystem::Customary));
        // A header shows when its column has a row: three rows show the first three pairs of
        // headers, seven rows show all five.
        m_pAtHeader[c]->setVisible(c < iShown);
        m_pBCHeader[c]->setVisible(c < iShown);
    }
    const bool bEditable = !m_bReadOnly;
    pScheduleKind->setEnabled(bEditable);
    pScheduleTable->setEnabled(bEditable && bRows);
    pScheduleMetro->setEnabled(bEditable && bRows);
    pAddRow->setEnabled(bEditable && bRows && m_iRows < RowLimit(kind));
    pRemoveRow->setEnabled(bEditable && bRows && m_iRows > 0);
    pCurve->setEnabled(bEditable);
    pImport->setEnabled(bEditable);
}

void DragControls::OnKindChosen()
{
    const BCScheduleKind kind = Kind();
    if (kind != BCScheduleKind::None)
    {
        // A first row to fill in: the lowest band, or the first knot.
        if (m_iRows == 0)
        {
            m_iRows = 1;
            pAt[0]->setText(QStringLiteral("0"));
            pRowBC[0]->clear();
        }
        // Mach numbers allow more rows than bands do. With eight knots and a limit of five bands,
        // the last three rows drop out of the table.
        m_iRows = std::min(m_iRows, RowLimit(kind));
    }
    FollowRows();
    if (m_fnChanged)
        m_fnChanged();
}

void DragControls::OnAddRow()
{
    if (m_iRows >= RowLimit(Kind()))
        return;
    // A removed row keeps its text in the hidden edits, so the row is emptied before it is used
    // again.
    pAt[m_iRows]->clear();
    pRowBC[m_iRows]->clear();
    ++m_iRows;
    FollowRows();
    // The count has already grown, so the new row is at m_iRows - 1. FollowRows has made it
    // visible by now, and the cursor can land in it.
    pAt[m_iRows - 1]->setFocus(Qt::OtherFocusReason);
    if (m_fnChanged)
        m_fnChanged();
}

void DragControls::OnRemoveRow()
{
    if (m_iRows <= 0)
        return;
    // Only the count falls here; the cartridge loses the row when a later store shrinks its
    // schedule.
    --m_iRows;
    FollowRows();
    if (m_fnChanged)
        m_fnChanged();
}

void DragControls::FillCurves(const FlownCurve* pCurrent)
{
    pCurve->clear();
    // m_curves gets its null entry before "None" is added, because the first item added to an
    // empty box becomes current and makes ShowCurveLine read m_curves.
    m_curves.assign(1, nullptr);
    pCurve->addItem(QStringLiteral("None"));
    bool bListed = pCurrent == nullptr;
    if (m_ctx)
    {
        // A curve for which InternDragCurve gives null is left out of both the box and m_curves,
        // which keeps the two in step. The cartridge's curve is recognised by its pointer, not by
        // its name.
        const CDragCurveList& list = m_ctx->store.m_curves;
        for (int i = 0; i < list.GetCount(); ++i)
            if (const FlownCurve* p = InternDragCurve(list[i]))
            {
                m_curves.push_back(p);
                pCurve->addItem(ToQ(list[i].GetName()));
                bListed = bListed || p == pCurrent;
            }
    }
    if (!bListed)
    {
        // A curve that came with the cartridge (a document's, a list's) stays its choice.
        m_curves.push_back(pCurrent);
        pCurve->addItem(ToQ(std::string(pCurrent->curve.GetName()) + " (not in your list)"));
    }
    for (std::size_t i = 0; i < m_curves.size(); ++i)
        if (m_curves[i] == pCurrent)
            pCurve->setCurrentIndex(static_cast<int>(i));
    // Needed even if the index did not change: "None" was described when m_curves had one entry,
    // and the text differs once the list turns out to have curves.
    ShowCurveLine();
}

void DragControls::ShowCurveLine()
{
    const int i = pCurve->currentIndex();
    const FlownCurve* p = i >= 0 && i < static_cast<int>(m_curves.size()) ? m_curves[i] : nullptr;
    if (p)
        pCurveLine->setText(
            ToQ(recfields::CurveLine(*p, m_ctx ? m_ctx->units : UnitSystem::Customary)));
    else
        pCurveLine->setText(m_curves.size() > 1
                                ? QStringLiteral("No measured curve")
                                : QStringLiteral("Your list has no curves: Import... adds one"));
}

void DragControls::OnImport(QWidget* pDialog)
{
    if (!m_ctx)
        return;
    DialogContext& ctx = *m_ctx;
    ImportDragCurve dlg(ctx, pDialog);
    const int iResult = dlg.DoModal();
    if (iResult == CExchangeDialog::kDialogFailed)
    {
        ctx.ui.Message("Unable to create dialog box.", "Import Drag Curve.", MessageIcon::Error);
        return;
    }
    if (iResult != QDialog::Accepted)
        return;
    // The new curve is in the list now: it becomes the choice.
    FillCurves(InternDragCurve(dlg.GetCurve()));
    // FillCurves sets the index from code, which does not raise activated, so the change is
    // reported by hand.
    if (m_fnChanged)
        m_fnChanged();
}
