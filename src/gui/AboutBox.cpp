/*
 * Lays out a fixed-size dialog with the program's icon beside its name and version, above an OK
 * button that closes it through accept.
 */
#include "gui/AboutBox.h"

#include "gui/AppIcon.h"
#include "platform/Version.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

CAboutBox::CAboutBox(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QStringLiteral("About Kivra"));
    auto* pIcon = new QLabel(this);
    pIcon->setPixmap(AppIcon().pixmap(48, 48));
    auto* pText = new QLabel(QStringLiteral("Kivra Version " KIVRA_VERSION), this);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* pRow = new QHBoxLayout;
    pRow->addWidget(pIcon);
    pRow->addSpacing(12);
    pRow->addWidget(pText, 1);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pRow);
    pLayout->addWidget(pButtons);
    // Each side is the larger of hint and minimum: a hint of 220 by 130 gives 300 by 130.
    setFixedSize(sizeHint().expandedTo(QSize(300, 110)));
}
