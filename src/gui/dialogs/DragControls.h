#pragma once
// The cartridge's drag beyond its two BCs, laid out alike in the cartridge list dialog and the
// document's cartridge dialog: the "More BCs" box (a single BC, BCs by velocity band or by Mach
// number for one drag table, in a small table of rows that can be added and removed), the
// measured drag curve chosen from the user's list, and the powder's temperature sensitivity.

#include "engine/BCSchedule.h"
#include "gui/dialogs/DialogContext.h"
#include "records/RecordFields.h"

#include <functional>
#include <optional>
#include <vector>

class CFieldExchange;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class DragControls
{
public:
    static constexpr int kRows = BCSchedule::MAX_KNOTS;
    // Rows side by side in a line of the table.
    static constexpr int kRowsPerLine = 5;

    QComboBox* pScheduleKind = nullptr;  // "Single BC", "By velocity band", "By Mach number"
    QComboBox* pScheduleTable = nullptr; // the drag table the BCs are for
    QCheckBox* pScheduleMetro = nullptr;
    QPushButton* pAddRow = nullptr;
    QPushButton* pRemoveRow = nullptr;
    QLineEdit* pAt[kRows] = {};     // a band's velocity or a knot's Mach number
    QLineEdit* pRowBC[kRows] = {};  // its BC
    QComboBox* pCurve = nullptr;    // "None" and the user's curves
    QLabel* pCurveLine = nullptr;   // what the chosen curve is
    QPushButton* pImport = nullptr; // imports a curve into the list, as File > Import does
    QLineEdit* pPowderAt = nullptr; // the powder's temperature when the velocity was measured
    QLineEdit* pSensitivity = nullptr;

    // Creates the controls in the grid (kColumns wide) from row iRow on; returns the next row.
    // onChanged runs when the user changes a choice (the edits tell their own changes).
    int Build(QWidget* pParent, QGridLayout* pGrid, int iRow, int kColumns,
              const DialogContext& ctx, std::function<void()> onChanged);

    // The fields in exchange order. A store checks the BCs as a whole (BCSchedule::Check) after
    // their rows and stops on its reason.
    void Exchange(CFieldExchange& dx, recfields::CartridgeValues& v);

    // Every edit of the controls, for the list dialog's read-only states.
    std::vector<QLineEdit*> Edits() const;
    // Choices and buttons cannot be used for a factory record.
    void SetReadOnly(bool bReadOnly);

private:
    BCScheduleKind Kind() const;
    int ShownRows() const;
    // The rows, headers and buttons as the kind and the number of rows say.
    void FollowRows();
    void OnKindChosen();
    void OnAddRow();
    void OnRemoveRow();
    // The curve box: "None", the user's curves and, when it is none of them, the cartridge's.
    void FillCurves(const FlownCurve* pCurrent);
    void ShowCurveLine();
    void OnImport(QWidget* pDialog);

    std::optional<DialogContext> m_ctx; // once built
    std::function<void()> m_fnChanged;
    QLabel* m_pAtHeader[kRowsPerLine] = {};
    QLabel* m_pBCHeader[kRowsPerLine] = {};
    int m_iRows = 0; // rows of the table, shown while the kind is not a single BC
    std::vector<const FlownCurve*> m_curves; // the curve of each entry of the curve box
    bool m_bReadOnly = false;
};
