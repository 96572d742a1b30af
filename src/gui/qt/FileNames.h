#pragma once
// Names of files are bytes on Linux, and need not be UTF-8. The toolkit's strings hold them
// without loss through these two: every byte of a sequence that is not UTF-8 is kept as the
// lone surrogate U+DC80 to U+DCFF (the toolkit's own conversion would turn it into U+FFFD for
// good). A name of valid UTF-8 is the same string either way.

#include <QByteArray>
#include <QString>

QString FileNameFromBytes(const QByteArray& bytes);
QByteArray FileNameToBytes(const QString& name);

// The absolute form of a name (bytes), made from the working folder however long its path,
// without "." and ".." parts; empty when it cannot be made (the working folder is gone or
// cannot be read).
QByteArray AbsoluteFileName(const QByteArray& name);

// The same for a name held in a string: empty when the absolute form cannot be made.
QString AbsoluteFileName(const QString& name);
