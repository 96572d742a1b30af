/*
 * Lays out a document window's bars in units of their font, shows the document's state in their
 * controls and carries edits back to it. Data goes out through ShowFields and comes back when a
 * field loses the focus: the event filter calls Commit, which runs the derived bar's CommitField
 * and shows the fields again if the text was refused. The independent-variable bar adds a combo
 * box and a range field, which follow the document's current entry and units. ShowIndependent has
 * to run before the range is exchanged, since it sets the value and the enable state.
 */
#include "gui/ViewBar.h"

#include "gui/FieldExchange.h"

#include "document/VariableUnits.h"
#include "gui/QtComboList.h"
#include "platform/Ui.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

CViewBar::CViewBar(const BarContext& context, int iWidthDlu, int iHeightDlu, QWidget* pParent)
    : QWidget(pParent), m_doc(context.doc), m_ui(context.ui),
      m_fnChangeViewMode(context.changeViewMode)
{
    // Dialog units: a quarter of the font's average character width across, an eighth of its
    // height down, so the bar keeps its proportions with any font.
    const QFontMetrics fm(font());
    // The 52 letters' width over 26 is twice the average; adding 1 before halving rounds it. With
    // 312 pixels: 312 / 26 = 12, (12 + 1) / 2 = 6.
    const int iAlphabet = fm.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_iBaseX = std::max(1, (iAlphabet / 26 + 1) / 2);
    m_iBaseY = std::max(1, fm.height());
    // Dlu reads both base units, so they must be set by now. The equal minimum and maximum below
    // fix the height, while the width stays free.
    m_sizeHint = Dlu(0, 0, iWidthDlu, iHeightDlu).size();
    setMinimumHeight(m_sizeHint.height());
    setMaximumHeight(m_sizeHint.height());
    setAutoFillBackground(true);

    auto* pGroup = new QGroupBox(QStringLiteral("View"), this);
    pGroup->setGeometry(Dlu(4, 2, 116, 26));
    const struct
    {
        ViewMode mode;
        const char* szText;
        int x;
        int w;
    } radios[] = {{ViewMode::Table, "Table", 6, 32},
                  {ViewMode::Graph, "Graphic", 40, 38},
                  {ViewMode::Target, "Target", 80, 34}};
    for (const auto& r : radios)
    {
        auto* pRadio = new QRadioButton(QString::fromLatin1(r.szText), pGroup);
        pRadio->setGeometry(Dlu(r.x, 11, r.w, 12));
        m_apRadio[ViewModeCode(r.mode)] = pRadio;
        // The click comes long after the loop, so the handler takes its own copy of the mode, not
        // the reference r.
        const ViewMode mode = r.mode;
        // The signal is clicked, which setChecked does not send; marking the radios from the
        // document therefore asks for no mode change.
        connect(pRadio, &QRadioButton::clicked, this, [this, mode] { OnModeRadio(mode); });
    }
    MarkModeRadios();
    m_doc.AddView(this);
}

CViewBar::~CViewBar()
{
    // Ends the registration made in the constructor, so the document must outlive the bar.
    m_doc.RemoveView(this);
}

void CViewBar::OnModeRadio(ViewMode mode)
{
    if (m_fnChangeViewMode)
        m_fnChangeViewMode(mode);
    else
        m_doc.SetViewMode(mode, this);
}

QRect CViewBar::Dlu(int x, int y, int w, int h) const
{
    // Multiplies before dividing to lose less in whole numbers. With base units 6 and 13, (4, 2,
    // 116, 26) becomes (6, 3, 174, 42).
    return QRect(x * m_iBaseX / 4, y * m_iBaseY / 8, w * m_iBaseX / 4, h * m_iBaseY / 8);
}

QRadioButton* CViewBar::Radio(ViewMode mode) const
{
    return m_apRadio[ViewModeCode(mode)];
}

void CViewBar::MarkModeRadios()
{
    const ViewMode mode = m_doc.GetViewMode();
    for (ViewMode m : {ViewMode::Table, ViewMode::Target, ViewMode::Graph})
        Radio(m)->setChecked(m == mode);
}

void CViewBar::ShowViewMode()
{
    if (IsShown())
        ShowFields();
    else
        MarkModeRadios();
}

void CViewBar::OnDocumentUpdate(CKivraDoc&, DocumentView*, int iHint)
{
    if (iHint != HINT_VIEW_MODE && IsShown())
        Refresh();
}

QLineEdit* CViewBar::AddEdit(QWidget* pParent, const QRect& rc)
{
    auto* pEdit = new QLineEdit(pParent);
    pEdit->setGeometry(rc);
    // The bars' fields are narrow: the text takes back the margin the edit leaves inside its
    // frame, so that a value at its precision ("9999.99" in 30 dialog units) shows whole.
    pEdit->setTextMargins(-2, 0, -2, 0);
    // The filter catches the focus loss; the list lets ApplyFocusedField recognise the bar's own
    // fields. The Qt parent owns the edit, the list only points to it.
    pEdit->installEventFilter(this);
    m_edits.push_back(pEdit);
    return pEdit;
}

bool CViewBar::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::FocusOut)
    {
        auto* pFocus = static_cast<QFocusEvent*>(pEvent);
        // Opening a menu is no change of field; everything else that takes the focus away
        // (another control, another window) commits the field, as its loss of focus does.
        if (pFocus->reason() != Qt::PopupFocusReason)
            if (auto* pEdit = qobject_cast<QLineEdit*>(pWatched))
                Commit(pEdit);
    }
    // The event is passed on, so the edit still does its own focus handling after the commit.
    return QWidget::eventFilter(pWatched, pEvent);
}

void CViewBar::Commit(QLineEdit* pField)
{
    // A message box of the store takes the focus from the field; that loss is no new commit.
    if (m_bCommitting || !pField->isEnabled())
        return;
    // Stays set through ShowFields as well, so focus changes caused while the fields are shown
    // again start no second commit.
    m_bCommitting = true;
    CommitField(pField);
    // A refused text has had its message; the field shows the value in use again.
    if (!CFieldExchange::ShowsItsValue(pField))
        ShowFields();
    m_bCommitting = false;
}

void CViewBar::ApplyFocusedField()
{
    // With no focus, or the focus on a control outside the list, nothing matches and nothing is
    // committed.
    QWidget* pFocus = QApplication::focusWidget();
    for (QLineEdit* pEdit : m_edits)
        if (pEdit == pFocus)
        {
            Commit(pEdit);
            return;
        }
}

CFieldExchange CViewBar::MakeExchange(bool bStore) const
{
    Ui& ui = m_ui;
    // The lambda refers to the Ui object itself, not to this function's local name, so it stays
    // valid in the returned exchange.
    CFieldExchange dx(bStore,
                      [&ui](const std::string& s) { ui.Message(s, {}, MessageIcon::Warning); });
    dx.SetUnits(m_doc.ShownUnits());
    return dx;
}

CIndependentBar::CIndependentBar(const BarContext& context, int iWidthDlu, int iHeightDlu,
                                 QWidget* pParent)
    : CViewBar(context, iWidthDlu, iHeightDlu, pParent)
{
    auto* pLabel = new QLabel(QStringLiteral("Independent variable:"), this);
    pLabel->setGeometry(Dlu(128, 9, 76, 10));
    m_pCombo = new QComboBox(this);
    m_pCombo->setGeometry(Dlu(204, 7, 124, 14));
    m_pCombo->setMaxVisibleItems(24);
    connect(m_pCombo, &QComboBox::activated, this, [this] { OnSelectIndependent(); });

    m_pRangeLabel = new QLabel(QStringLiteral("Range (yards):"), this);
    m_pRangeLabel->setGeometry(Dlu(338, 9, 52, 10));
    m_pRange = AddEdit(this, Dlu(390, 7, 40, 13));
}

const IndependentVariable* CIndependentBar::ShowIndependent()
{
    CKivraDoc& doc = GetDocument();
    // Returns before the first-exchange flag is cleared, so the box is still filled once an entry
    // exists.
    if (doc.EntryCount() == 0)
        return nullptr;
    IndependentVariableList& list = doc.GetList();
    {
        const QSignalBlocker block(m_pCombo);
        CQtComboList combo(m_pCombo);
        const UnitSystem units = doc.ShownUnits();
        // The names depend on the units, so a change of units refills the box too.
        if (m_bFirstExchange || units != m_comboUnits)
        {
            if (m_bFirstExchange)
            {
                const int k = list.Find(doc.GetCurrentEntry().m_szName);
                if (k >= 0)
                    list.SetCurrent(k);
            }
            m_bFirstExchange = false;
            m_comboUnits = units;
            m_pCombo->clear();
            list.FillIndependentCombo(combo, units);
        }
        // The selection goes by text, so the name must be made in the same units as the box's
        // contents.
        combo.SelectText(list.ShownName(doc.GetCurrent(), units));
    }
    MarkModeRadios();
    m_pRangeLabel->setText(doc.ShownUnits() == UnitSystem::Metric
                               ? QStringLiteral("Range (m):")
                               : QStringLiteral("Range (yards):"));

    const IndependentVariable& entry = doc.GetCurrentEntry();
    const double dRange = entry.GetFixedRange();
    // A negative range means that the entry has no fixed range. Commit skips a disabled field, so
    // the 0 set here is not stored through it.
    if (dRange < 0)
    {
        m_pRange->setEnabled(false);
        m_dRange = 0;
    }
    else
    {
        m_pRange->setEnabled(true);
        m_dRange = dRange;
    }
    return &entry;
}

void CIndependentBar::CommitRange()
{
    CKivraDoc& doc = GetDocument();
    doc.SetFixedRange(m_dRange, this);
}

bool CIndependentBar::ExchangeRange(CFieldExchange& dx)
{
    // The limits are in yards, as m_dRange is, whatever units the field shows.
    return dx.Number(m_pRange, m_dRange, ShownQuantity(VAR_RANGE), 0.1, 10000);
}

std::optional<DisplayQuantity> CIndependentBar::EntryQuantity() const
{
    const CKivraDoc& doc = GetDocument();
    if (doc.EntryCount() == 0)
        return std::nullopt;
    return ShownQuantity(doc.GetCurrentEntry().Quantity());
}

double CIndependentBar::Shown(double dStored) const
{
    const CKivraDoc& doc = GetDocument();
    if (doc.EntryCount() == 0)
        return dStored;
    // The inverse of Stored. Both use the entry current at the time of the call, so a value must
    // go back before the entry changes; without an entry both return it unchanged.
    return ToShown(doc.GetCurrentEntry().Quantity(), dStored, doc.ShownUnits());
}

double CIndependentBar::Stored(double dShown) const
{
    const CKivraDoc& doc = GetDocument();
    if (doc.EntryCount() == 0)
        return dShown;
    return FromShown(doc.GetCurrentEntry().Quantity(), dShown, doc.ShownUnits());
}

void CIndependentBar::OnSelectIndependent()
{
    CQtComboList combo(m_pCombo);
    // The document must change its entry first, because ShowFields then reads the new entry's
    // range and values from it.
    GetDocument().SelectIndependent(combo, this);
    ShowFields();
    GetUi().SetStatusText(0, "");
}
