/*
 * A bar with no edit fields of its own; a refresh repaints the view while visible.
 */
#include "gui/TargetBar.h"

#include "document/KivraDoc.h"

CTarViewBar::CTarViewBar(QWidget* pParent) : CViewBar(VIEW_TARGET, 459, 32, pParent) {}

void CTarViewBar::ShowFields() { SetRadiosFromFlags(); }

void CTarViewBar::RefreshFromDocument()
{
    if (isVisible())
        RepaintView();
}
