/*
 * Turns rows of range and correction into angles, has the engine fit muzzle velocity, BC scale or
 * both to them, and shows the residuals row by row. Fit() drives it: UpdateData(true) fills the
 * optional row values, the filled rows are packed into m_Points, TrueToCorrections() produces
 * m_Result and ShowResult() displays it. m_iRow leads from a packed point back to its row on
 * screen. The Fit button and OK both go through Fit(), but only OK closes the dialog.
 */
#include "gui/dialogs/TruingCalc.h"

#include "gui/FieldExchange.h"
#include "gui/dialogs/DialogLayout.h"
#include "platform/Ui.h"
#include "tlmath/Units.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace
{
constexpr const char* CAPTION = "True to observed drops";
// The ranges a row takes (yards) and the corrections (in any of the units, a generous bound).
constexpr double MIN_RANGE = 10;
constexpr double MAX_RANGE = 5000;
constexpr double MAX_CORRECTION = 10000;

// Spaces alone count as blank, so a row that looks empty is treated as empty.
bool Blank(const QLineEdit* pEdit)
{
    return pEdit->text().trimmed().isEmpty();
}
} // namespace

TruingCalc::TruingCalc(const Ballistics* pBallistics, Ui& ui, QWidget* pParent)
    : CExchangeDialog(ui, pParent), m_pBallistics(pBallistics)
{
    setWindowTitle(QString::fromLatin1(CAPTION));
    auto* pGrid = new QGridLayout;
    auto label = [&](const char* text, int row, int column)
    {
        auto* p = new QLabel(QString::fromLatin1(text), this);
        pGrid->addWidget(p, row, column);
        return p;
    };
    auto* pUnitLabel = label("Corrections &in:", 0, 0);
    m_pUnit = new QComboBox(this);
    m_pUnit->setObjectName(QStringLiteral("comboUnit"));
    // Unit() casts the list index to CorrectionUnit, so the entries must stay in the order of that
    // enum.
    m_pUnit->addItems(
        {QStringLiteral("MOA"), QStringLiteral("mils"), QStringLiteral("inches at the range")});
    pUnitLabel->setBuddy(m_pUnit);
    pGrid->addWidget(m_pUnit, 0, 1, 1, 2);
    auto* pWhatLabel = label("F&it:", 1, 0);
    m_pWhat = new QComboBox(this);
    m_pWhat->setObjectName(QStringLiteral("comboFit"));
    // What() casts this index to TruingFit in the same way, so the order matters here too.
    m_pWhat->addItems(
        {QStringLiteral("Muzzle velocity"), QStringLiteral("BC scale"), QStringLiteral("Both")});
    pWhatLabel->setBuddy(m_pWhat);
    pGrid->addWidget(m_pWhat, 1, 1, 1, 2);
    label("Range (yards)", 2, 1);
    label("Correction", 2, 2);
    label("Residual before / after", 2, 3);
    // Grid rows 0 to 2 hold the two choices and the headings, so point i stands in row 3 + i and
    // the summary follows the last point.
    for (int i = 0; i < MAX_TRUING_POINTS; ++i)
    {
        label(QStringLiteral("%1.").arg(i + 1).toLatin1().constData(), 3 + i, 0);
        m_pRange[i] = new QLineEdit(this);
        m_pRange[i]->setObjectName(QStringLiteral("editRange%1").arg(i + 1));
        m_pCorrection[i] = new QLineEdit(this);
        m_pCorrection[i]->setObjectName(QStringLiteral("editCorrection%1").arg(i + 1));
        m_pResidual[i] = new QLabel(this);
        m_pResidual[i]->setObjectName(QStringLiteral("labelResidual%1").arg(i + 1));
        for (QLineEdit* p : {m_pRange[i], m_pCorrection[i]})
            p->setFixedWidth(NumberEditWidth(p));
        pGrid->addWidget(m_pRange[i], 3 + i, 1);
        pGrid->addWidget(m_pCorrection[i], 3 + i, 2);
        pGrid->addWidget(m_pResidual[i], 3 + i, 3);
    }
    m_pSummary = new QLabel(this);
    m_pSummary->setObjectName(QStringLiteral("labelFit"));
    pGrid->addWidget(m_pSummary, 3 + MAX_TRUING_POINTS, 0, 1, 3);
    QPushButton* pFit = MakeButton(this, "&Fit", "buttonFit");
    pGrid->addWidget(pFit, 3 + MAX_TRUING_POINTS, 3);
    connect(pFit, &QPushButton::clicked, this, [this] { Fit(); });
    SetFieldsLayout(pGrid);
}

TruingCalc::CorrectionUnit TruingCalc::Unit() const
{
    return static_cast<CorrectionUnit>(m_pUnit->currentIndex());
}

TruingFit TruingCalc::What() const
{
    return static_cast<TruingFit>(m_pWhat->currentIndex());
}

void TruingCalc::DoDataExchange(CFieldExchange& dx)
{
    // Only a correction in inches is a length that changes with the unit system. MOA and mils read
    // the same in both, so they are exchanged without a quantity.
    const std::optional<DisplayQuantity> correction =
        Unit() == CorrectionUnit::Inches ? std::optional(DisplayQuantity::Height) : std::nullopt;
    // Stops at the first row that fails, so later rows are not checked after an error.
    for (int i = 0; i < MAX_TRUING_POINTS && dx.Ok(); ++i)
    {
        // A row is skipped only when both fields are blank. With one of them filled, both go
        // through Number() and its checks.
        if (dx.IsStore() && Blank(m_pRange[i]) && Blank(m_pCorrection[i]))
        {
            m_dRange[i].reset();
            m_dCorrection[i].reset();
            continue;
        }
        // A row without a value is shown blank rather than as 0.
        if (!dx.IsStore() && !m_dRange[i])
        {
            m_pRange[i]->clear();
            m_pCorrection[i]->clear();
            continue;
        }
        double range = m_dRange[i].value_or(0), value = m_dCorrection[i].value_or(0);
        if (dx.Number(m_pRange[i], range, DisplayQuantity::Range, MIN_RANGE, MAX_RANGE) &&
            dx.Number(m_pCorrection[i], value, correction, -MAX_CORRECTION, MAX_CORRECTION) &&
            dx.IsStore())
        {
            // Range and correction are set together, after both have passed. Fit() relies on this
            // when it tests only the range and then dereferences the correction.
            m_dRange[i] = range;
            m_dCorrection[i] = value;
        }
    }
}

// Always starts from the current fields and replaces the previous m_Result, even when the new fit
// fails.
bool TruingCalc::Fit()
{
    if (!UpdateData(true))
        return false;
    m_nPoints = 0;
    for (int i = 0; i < MAX_TRUING_POINTS; ++i)
    {
        if (!m_dRange[i])
            continue;
        const double range = Units::YardsToMetres(*m_dRange[i]);
        const double c = *m_dCorrection[i];
        // A length becomes the angle it spans at the range: 36 inches at 100 yards is atan(0.9144
        // / 91.44), about 0.01 radians. The range cannot be zero here, since DoDataExchange()
        // accepts none below MIN_RANGE.
        const double angle = Unit() == CorrectionUnit::Moa ? Units::MoaToRadians(c)
                             : Unit() == CorrectionUnit::Mils
                                 ? Units::MilsToRadians(c)
                                 : std::atan(Units::InchesToMetres(c) / range);
        // Closes the gaps left by blank rows: with only the first and third rows filled, m_iRow
        // starts 0, 2 and m_nPoints is 2.
        m_iRow[m_nPoints] = i;
        m_Points[m_nPoints++] = {range, angle};
    }
    m_Result = TrueToCorrections(*m_pBallistics, std::span(m_Points, m_nPoints), What());
    // Shown before the outcome is tested, so a failed fit also clears the residuals of the one
    // before.
    ShowResult();
    if (!m_Result.bOk)
    {
        GetUi().Message(m_Result.sMessage, CAPTION);
        return false;
    }
    return true;
}

// Reverses the conversion in Fit(): 0.01 radians at 91.44 metres is about 0.9144 metres, or 36
// inches, which FormatShown() then presents in the dialog's unit system.
QString TruingCalc::Residual(double angle, double range) const
{
    switch (Unit())
    {
    case CorrectionUnit::Moa:
        return QString::number(Units::RadiansToMoa(angle), 'f', 2);
    case CorrectionUnit::Mils:
        return QString::number(Units::RadiansToMils(angle), 'f', 3);
    case CorrectionUnit::Inches:
        break;
    }
    return CFieldExchange::FormatShown(Units::MetresToInches(std::tan(angle) * range),
                                       DisplayQuantity::Height, Units(), 3);
}

void TruingCalc::ShowResult()
{
    // Clears every row, because the last fit may have used rows that are blank now.
    for (QLabel* p : m_pResidual)
        p->clear();
    if (!m_Result.bOk)
    {
        m_pSummary->setText(QString::fromStdString(m_Result.sMessage));
        return;
    }
    for (int k = 0; k < m_nPoints; ++k)
        m_pResidual[m_iRow[k]]->setText(Residual(m_Result.before[k], m_Points[k].dRange) +
                                        QStringLiteral(" / ") +
                                        Residual(m_Result.after[k], m_Points[k].dRange));
    const double mv = Units::MpsToFps(m_Result.dMuzzleVelocity);
    m_pSummary->setText(
        QStringLiteral("M.V. %1 %2, BC scale %3")
            .arg(CFieldExchange::FormatShown(mv, DisplayQuantity::Velocity, Units(), 5),
                 QString::fromLatin1(DisplayUnitOf(DisplayQuantity::Velocity, Units()).szSymbol),
                 QString::number(m_Result.dBCScale, 'f', 4)));
}

void TruingCalc::OnInitDialog()
{
    // Only the wording changes; the entry keeps its index, so Unit() still returns Inches.
    if (Units() == UnitSystem::Metric)
        m_pUnit->setItemText(static_cast<int>(CorrectionUnit::Inches),
                             QStringLiteral("cm at the range"));
    CExchangeDialog::OnInitDialog();
}

// Fits again even if Fit was just pressed, so the result handed over belongs to the fields as they
// stand at OK.
void TruingCalc::OnOK()
{
    if (Fit())
        EndOK();
}
