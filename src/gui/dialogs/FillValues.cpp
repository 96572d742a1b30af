#include "gui/dialogs/FillValues.h"

#include "gui/FieldExchange.h"
#include "gui/dialogs/DialogLayout.h"
#include "platform/NumberText.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace
{
// The largest magnitude a column value may have; beyond it a fill is refused by its field.
constexpr double kLargest = 1e9;
} // namespace

CFillValues::CFillValues(const QString& quantity, double dFirst, double dStep, Ui& ui,
                         QWidget* pParent)
    : CExchangeDialog(ui, pParent), m_dFirst(dFirst), m_dStep(dStep)
{
    setWindowTitle(QStringLiteral("Fill Values"));
    auto* pGrid = new QGridLayout;
    auto* pWhat = new QLabel(quantity, this);
    pWhat->setObjectName(QStringLiteral("labelQuantity"));
    pGrid->addWidget(pWhat, 0, 0, 1, 2);
    m_pFirst = AddEdit(this, pGrid, 1, 0, "First value:", "editFirst");
    m_pStep = AddEdit(this, pGrid, 2, 0, "Step:", "editStep");
    SetFieldsLayout(pGrid);
}

void CFillValues::DoDataExchange(CFieldExchange& dx)
{
    dx.Number(m_pFirst, m_dFirst, -kLargest, kLargest, 6);
    dx.Number(m_pStep, m_dStep, -kLargest / 10, kLargest / 10, 6);
}

std::array<double, 10> CFillValues::Values() const
{
    std::array<double, 10> values{};
    for (int i = 0; i < 10; ++i)
    {
        // Twelve significant digits hold every value a person types and drop the last bits of
        // the sum.
        double d = m_dFirst + i * m_dStep;
        ParseNumber(FormatNumber("%.12g", d), d);
        values[static_cast<std::size_t>(i)] = d == 0 ? 0.0 : d;
    }
    return values;
}

void DefaultFill(bool bRange, double dColumn0, double dColumn1, double& dFirst, double& dStep)
{
    if (bRange)
    {
        dFirst = 100;
        dStep = 100;
        return;
    }
    dFirst = std::isfinite(dColumn0) ? dColumn0 : 0.0;
    const double d = dColumn1 - dColumn0;
    dStep = std::isfinite(d) && d != 0 ? d : 1.0;
}
