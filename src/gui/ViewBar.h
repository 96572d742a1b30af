#pragma once
// What the three dialog bars of a document window share: the "View" group with its three
// mode radios, placement in dialog units of the bar's font, the field exchange with the
// program's message boxes, and the commit of an edit field when it loses the focus.
//
// A bar changes its document through the document's operations alone, naming itself as
// their sender, and shows the document again when another part of the program changed it.

#include "document/KivraDoc.h"
#include "gui/FieldExchange.h"

#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class IndependentVariable;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class Ui;

// What a bar works with: its document, the Ui for the exchange's messages and the status bar,
// and the change of view mode its radios ask for (without one the document's operation alone
// changes it).
struct BarContext
{
    CKivraDoc& doc;
    Ui& ui;
    std::function<void(ViewMode)> changeViewMode;
};

class CViewBar : public QWidget, public DocumentView
{
    Q_OBJECT
public:
    // The size is the bar's template size in dialog units.
    CViewBar(const BarContext& context, int iWidthDlu, int iHeightDlu, QWidget* pParent);
    ~CViewBar() override;

    CKivraDoc& GetDocument() const { return m_doc; }

    // The document's view mode changed: the radios are marked from it, and a shown bar
    // shows all its fields again from the document.
    virtual void ShowViewMode();
    // Commits the edit field that has the keyboard focus, if it is one of this bar's.
    void ApplyFocusedField();
    // Fills the bar from the document (the show direction of the exchange).
    virtual void ShowFields() = 0;

    // Another part of the program changed the document: a shown bar shows it. The view
    // mode's change is the window's to pass on (ShowViewMode).
    void OnDocumentUpdate(CKivraDoc& doc, DocumentView* pSender, int iHint) override;

    QRadioButton* Radio(ViewMode mode) const;

    QSize sizeHint() const override { return m_sizeHint; }
    QSize minimumSizeHint() const override { return QSize(0, m_sizeHint.height()); }

    // A rectangle of the bar's template, in dialog units, converted to pixels of its font.
    QRect Dlu(int x, int y, int w, int h) const;

protected:
    // Commits one edit field: store, then compare the field's value with the document.
    virtual void CommitField(QLineEdit* pField) = 0;
    // What a shown bar does when another part of the program changed the document.
    virtual void Refresh() { ShowFields(); }
    // An edit field that commits when it loses the focus or on Enter in the window.
    QLineEdit* AddEdit(QWidget* pParent, const QRect& rc);
    CFieldExchange MakeExchange(bool bStore) const;
    Ui& GetUi() const { return m_ui; }
    // The mode radios marked as the document's view mode says.
    void MarkModeRadios();
    // The bar its window shows for the document's mode, whether or not the window is on the
    // screen now (it may be minimised): such a bar keeps up with the document.
    bool IsShown() const { return !isHidden(); }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    bool m_bFirstExchange = true;

private:
    void Commit(QLineEdit* pField);
    void OnModeRadio(ViewMode mode);

    CKivraDoc& m_doc;
    Ui& m_ui;
    std::function<void(ViewMode)> m_fnChangeViewMode;
    QRadioButton* m_apRadio[3] = {}; // by mode code
    std::vector<QLineEdit*> m_edits;
    QSize m_sizeHint;
    int m_iBaseX = 6;
    int m_iBaseY = 13;
    bool m_bCommitting = false;
};

// What the table and graph bars share: the independent-variable box with the entry's fixed
// range beside it, their show and commit, and the change of the independent variable.
class CIndependentBar : public CViewBar
{
    Q_OBJECT
public:
    CIndependentBar(const BarContext& context, int iWidthDlu, int iHeightDlu, QWidget* pParent);

    QComboBox* IndependentBox() const { return m_pCombo; }
    QLineEdit* RangeField() const { return m_pRange; }

protected:
    // The first steps of the show: the box (filled on the first exchange, else the name of
    // the document's current entry selected; the list is shared by every document), the view
    // radios and the range with its enable state. Returns
    // the document's current entry, or none when there is no entry to show.
    const IndependentVariable* ShowIndependent();
    // The range's commit: a changed range goes to the document.
    void CommitRange();
    // The quantity whose units show the current entry's values (none: alike in both systems).
    std::optional<DisplayQuantity> EntryQuantity() const;
    // A value of the current entry's quantity as the bar shows it, in the document's units,
    // and a value in those units as the document stores it.
    double Shown(double dStored) const;
    double Stored(double dShown) const;
    // Exchanges the range field, stored within 0.1 to 10000 yards.
    bool ExchangeRange(CFieldExchange& dx);

    // The bars hold their values as the document does (customary); the exchange shows them in
    // the document's units.
    QLineEdit* m_pRange = nullptr;
    double m_dRange = 0; // yards; 0 while the entry has no fixed range

private:
    void OnSelectIndependent();

    QComboBox* m_pCombo = nullptr;
    QLabel* m_pRangeLabel = nullptr;
    UnitSystem m_comboUnits = UnitSystem::Customary; // of the box's names
};
