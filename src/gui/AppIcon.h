#pragma once
// The program's icon, drawn at any size: a target with a trajectory over it.

#include <QIcon>

QIcon AppIcon();
