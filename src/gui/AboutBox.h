#pragma once
// Help > About Kivra.

#include <QDialog>

class CAboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit CAboutBox(QWidget* pParent);
};
