#pragma once
// File > Import Drag Curve...: reads a table of drag coefficient against Mach from a text file
// into the user's list of drag curves (user.drg). The user names the file, the columns that
// hold the Mach number and the drag coefficient, the curve's name and its form: a drag function
// for a BC, or the bullet's own drag with the diameter and mass it was measured for. A file
// that does not read whole is refused with its line and reason, and nothing is taken.

#include "engine/DragCurve.h"
#include "gui/dialogs/DialogContext.h"
#include "gui/dialogs/ExchangeDialog.h"

#include <string>

class QComboBox;
class QLineEdit;

class ImportDragCurve : public CExchangeDialog
{
    Q_OBJECT
public:
    ImportDragCurve(const DialogContext& ctx, QWidget* pParent = nullptr);

    std::string m_sFile;
    std::string m_sName;
    std::string m_sNotes;
    int m_iMachColumn = 1;
    int m_iCdColumn = 2;
    double m_dDiameter = 0; // inches
    double m_dMass = 0;     // grains
    // The curve taken into the list, once OK succeeded.
    const DragCurve& GetCurve() const { return m_Curve; }

protected:
    void DoDataExchange(CFieldExchange& dx) override;
    void OnOK() override;

private:
    void Browse();
    void FollowForm();

    DialogContext m_ctx;
    DragCurve m_Curve;
    QLineEdit* m_pFile;
    QLineEdit* m_pName;
    QLineEdit* m_pMachColumn;
    QLineEdit* m_pCdColumn;
    QComboBox* m_pForm;
    QLineEdit* m_pDiameter;
    QLineEdit* m_pMass;
    QLineEdit* m_pNotes;
};
