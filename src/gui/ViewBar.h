#pragma once
// What the three dialog bars of a document window share: the "View" group with its three
// mode radios, placement in dialog units of the bar's font, the field exchange with the
// program's message boxes, and the commit of an edit field when it loses the focus.

#include "gui/FieldExchange.h"

#include <QRect>
#include <QWidget>

#include <vector>

class CKivraDoc;
class CKivraView;
class IndependentVariable;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

class CViewBar : public QWidget
{
    Q_OBJECT
public:
    // iOwnMode: the mode whose radio the bar checks at construction. The size is the bar's
    // template size in dialog units.
    CViewBar(int iOwnMode, int iWidthDlu, int iHeightDlu, QWidget* pParent);

    void SetView(CKivraView* pView) { m_pView = pView; }
    CKivraView* GetView() const { return m_pView; }
    CKivraDoc* GetDocument() const;

    // Checks the radio of mode (1 table, 0 graph, 2 target); a visible bar then shows all
    // its fields again from the document.
    virtual void SetViewRadios(int iMode);
    // Commits the edit field that has the keyboard focus, if it is one of this bar's.
    void ApplyFocusedField();
    // Fills the bar from the document (the show direction of the exchange).
    virtual void ShowFields() = 0;

    bool IsTableRadio() const { return m_bTable; }
    bool IsGraphRadio() const { return m_bGraph; }
    bool IsTargetRadio() const { return m_bTarget; }
    QRadioButton* Radio(int iMode) const;

    QSize sizeHint() const override { return m_sizeHint; }
    QSize minimumSizeHint() const override { return QSize(0, m_sizeHint.height()); }

    // A rectangle of the bar's template, in dialog units, converted to pixels of its font.
    QRect Dlu(int x, int y, int w, int h) const;

protected:
    // Commits one edit field: store, then compare the field's value with the document.
    virtual void CommitField(QLineEdit* pField) = 0;
    // An edit field that commits when it loses the focus or on Enter in the window.
    QLineEdit* AddEdit(QWidget* pParent, const QRect& rc);
    CFieldExchange MakeExchange(bool bStore) const;
    void RepaintView() const;
    void MarkModified() const;
    void SetRadiosFromFlags();

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    bool m_bTable = false;
    bool m_bGraph = false;
    bool m_bTarget = false;
    bool m_bFirstExchange = true;

private:
    void Commit(QLineEdit* pField);

    CKivraView* m_pView = nullptr;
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
    CIndependentBar(int iOwnMode, int iWidthDlu, int iHeightDlu, QWidget* pParent);

    QComboBox* IndependentBox() const { return m_pCombo; }
    QLineEdit* RangeField() const { return m_pRange; }

protected:
    // The first steps of the show: the box (filled on the first exchange, else the list's
    // current name selected), the view radios and the range with its enable state. Returns
    // the document's current entry, or none when there is no document to show.
    IndependentVariable* ShowIndependent();
    // The range's commit: a changed range goes to the entry, repaints and marks modified.
    void CommitRange(IndependentVariable& entry);

    QLineEdit* m_pRange = nullptr;
    double m_dRange = 0; // yards; 0 while the entry has no fixed range

private:
    void OnSelectIndependent();

    QComboBox* m_pCombo = nullptr;
};
