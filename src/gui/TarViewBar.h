#pragma once
// The target bar: the perspective, the sight's power, hold and setting, the target's hit rule,
// size, range and shape, the shots with "Reshoot", "Manual" and "Fire", and the tracer.
//
// It changes the document's target settings and the sight's power and elevation through the
// document's operations. It reads the document in LoadFromDocument (its first exchange, and
// whenever it is shown again or another part of the program changed the document); between
// those it works on the bar's own values.

#include "gui/ViewBar.h"
#include "tlmath/UnitSystem.h"

#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

class CTarViewBar : public CViewBar
{
    Q_OBJECT
public:
    CTarViewBar(const BarContext& context, QWidget* pParent);

    // The show direction of the exchange: the bar's values into the controls (the first time
    // after loading them from the document), then the radio marks.
    void ShowFields() override;
    // A shown bar loads the document again and shows it; a hidden one marks its radios.
    void ShowViewMode() override;
    // Only while shown: every value again from the document, then shown.
    void RefreshFromDocument();
    // Every bar value from the document.
    void LoadFromDocument();
    // The four radio sets marked again from the document.
    void RefreshRadios();
    // Start, stop and increment enabled as the tracer's check boxes say, and the sight's
    // setting greyed while auto hold aims every shot.
    void EnableTracerFields();

    // "Power:"'s up-down control: a step of one position is a quarter of a power unit.
    int UpDownPosition() const { return m_iUpDownPos; }
    // The up-down control asked to move by iChange positions (the arrows, or the arrow keys
    // in "Power:").
    void OnUpDown(int iChange);

    QLineEdit* RangeField() const { return m_pRange; }
    QLabel* RangeLabel() const { return m_pRangeLabel; }
    QGroupBox* SizeGroup() const { return m_pSizeGroup; }
    QLabel* StartLabel() const { return m_pStartLabel; }
    QLabel* StopLabel() const { return m_pStopLabel; }
    QLineEdit* ElevationField() const { return m_pElevation; }
    QLineEdit* WindageField() const { return m_pWindage; }
    QLineEdit* HeightField() const { return m_pHeight; }
    QLineEdit* WidthField() const { return m_pWidth; }
    QLineEdit* PowerField() const { return m_pPower; }
    QLineEdit* ShotsField() const { return m_pShots; }
    QLineEdit* IncrementField() const { return m_pIncrement; }
    QLineEdit* StartField() const { return m_pStart; }
    QLineEdit* StopField() const { return m_pStop; }
    QCheckBox* AutoHoldBox() const { return m_pAutoHold; }
    QCheckBox* TracerBox() const { return m_pTracer; }
    QCheckBox* StopAtTargetBox() const { return m_pStopAtTarget; }
    QCheckBox* AutoIncBox() const { return m_pAutoInc; }
    QCheckBox* ManualBox() const { return m_pManual; }
    QComboBox* TypeBox() const { return m_pType; }
    QPushButton* ReshootButton() const { return m_pReshoot; }
    QPushButton* FireButton() const { return m_pFire; }
    QToolButton* UpButton() const { return m_pUp; }
    QToolButton* DownButton() const { return m_pDown; }
    QRadioButton* SightRadio() const { return m_pSight; }
    QRadioButton* TargetRadio() const { return m_pTargetView; }
    QRadioButton* HitRadio(int iRule) const;
    QRadioButton* StyleRadio(int iStyle) const;

protected:
    void CommitField(QLineEdit* pField) override;
    void Refresh() override { RefreshFromDocument(); }
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // A control whose commit changes one setting: the bar's value in the document's units.
    struct SettingField
    {
        QWidget* pControl;
        DocSetting setting;
        std::function<SettingValue()> fnValue;
    };

    // The field exchange in either direction; false when a store stopped at a field.
    bool Exchange(bool bStore);
    // A commit of an edit field or check box: store, then apply what changed.
    void Commit(QWidget* pControl);
    void OnPerspective(int iPerspective);
    void OnHitRule(int iRule);
    void OnTracerStyle(int iStyle);
    void OnTypeChanged();
    void OnReshoot();
    void OnFire();
    void UpdateFireButton();
    void SetUpDownPosition(double dPower);
    // The bar's values are in units from now on; the captions that name a unit follow.
    void ShowUnits(UnitSystem units);

    QRadioButton* m_pSight = nullptr;
    QRadioButton* m_pTargetView = nullptr;
    QLineEdit* m_pPower = nullptr;
    QToolButton* m_pUp = nullptr;
    QToolButton* m_pDown = nullptr;
    QCheckBox* m_pAutoHold = nullptr;
    QLineEdit* m_pWindage = nullptr;
    QLineEdit* m_pElevation = nullptr;
    QRadioButton* m_apHit[3] = {};
    QLineEdit* m_pWidth = nullptr;
    QLineEdit* m_pHeight = nullptr;
    QLineEdit* m_pRange = nullptr;
    QComboBox* m_pType = nullptr;
    QLineEdit* m_pShots = nullptr;
    QCheckBox* m_pManual = nullptr;
    QPushButton* m_pReshoot = nullptr;
    QPushButton* m_pFire = nullptr;
    QLineEdit* m_pStart = nullptr;
    QCheckBox* m_pTracer = nullptr;
    QLineEdit* m_pStop = nullptr;
    QCheckBox* m_pStopAtTarget = nullptr;
    QLineEdit* m_pIncrement = nullptr;
    QCheckBox* m_pAutoInc = nullptr;
    QRadioButton* m_apStyle[2] = {};
    QLabel* m_pRangeLabel = nullptr;
    QGroupBox* m_pSizeGroup = nullptr;
    QLabel* m_pStartLabel = nullptr;
    QLabel* m_pStopLabel = nullptr;
    std::vector<SettingField> m_fields;

    // The units the captions name; the exchange shows the lengths in them.
    UnitSystem m_units = UnitSystem::Customary;
    // The bar's values: lengths in yards and inches, angles in MOA.
    double m_dRange = 100;
    double m_dElevation = 0; // MOA
    double m_dWindage = 0;   // MOA
    double m_dHeight = 10;
    double m_dWidth = 10;
    double m_dPower = 10;
    bool m_bAutoHold = true;
    int m_iShots = 100;
    bool m_bTracer = false;
    bool m_bStopAtTarget = true;
    bool m_bAutoInc = true;
    double m_dIncrement = 1;
    bool m_bManual = false;
    double m_dTracerStart = 10;
    double m_dTracerStop = 1000;
    int m_iShape = 0;
    int m_iUpDownPos = 40;
    bool m_bInCommit = false;
};
