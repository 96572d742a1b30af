// File > Import Drag Curve...: a good file goes into the user's list and user.drg; a damaged
// one is refused with its line and reason, and nothing is taken.

#include "DialogRecordFixture.h"

#include "engine/DragCurveList.h"
#include "gui/dialogs/ImportDragCurve.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <fstream>

namespace
{
// Binary mode keeps the bytes as given, so CR LF line ends and byte order marks reach the importer
// unchanged. The temporary stream closes at the end of its statement, so the file is complete
// before the path is returned.
std::string WriteFile(const RecordFixture& f, const char* name, const std::string& text)
{
    const std::string path = f.dir.path().toStdString() + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}
} // namespace

TEST(ImportDragCurve, AGoodFileJoinsTheListAndItsFile)
{
    RecordFixture f;
    // The sample combines a UTF-8 byte order mark, semicolon separators, CR LF line ends and a
    // leading range column. Because of that column, Mach is column 2 and the drag coefficient
    // column 3 in the fields below.
    const std::string path = WriteFile(
        f, "radar.csv", "\xEF\xBB\xBFrange;mach;cd\r\n0;0.8;0.30\r\n1;1.0;0.39\r\n2;2.0;0.31\r\n");
    ImportDragCurve dlg(f.WithDoc());
    dlg.Open();
    Type(&dlg, "editFile", QString::fromStdString(path));
    Type(&dlg, "editMachColumn", "2");
    Type(&dlg, "editCdColumn", "3");
    Type(&dlg, "editName", "Radar 175");
    Find<QComboBox>(&dlg, "comboForm")->setCurrentIndex(1);
    Type(&dlg, "editDiameter", "0.308");
    Type(&dlg, "editMass", "175");
    Click(&dlg, "buttonOK");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(f.ui.messages.empty());
    ASSERT_EQ(f.store.m_curves.GetCount(), 1);
    const DragCurve& c = f.store.m_curves[0];
    EXPECT_STREQ(c.GetName(), "Radar 175");
    EXPECT_EQ(c.GetForm(), DragCurveForm::OwnDrag);
    ASSERT_EQ(c.GetPoints().size(), 3u);
    EXPECT_EQ(c.GetPoints()[1].dMach, 1.0);
    EXPECT_EQ(c.GetPoints()[1].dCd, 0.39);
    // The diameter is typed in inches and held in metres: 0.308 * 0.0254 = 0.0078232.
    EXPECT_DOUBLE_EQ(c.GetDiameter(), 0.308 * 0.0254);
    // The file keeps inches, then the mass, the point count 3 and the Mach and drag pairs.
    EXPECT_EQ(f.UserFile("user.drg"), "Radar 175\n1 0.308 175.0 3 0.8 0.3 1 0.39 2 0.31\n\n");

    // The same name again is refused.
    ImportDragCurve again(f.WithDoc());
    again.Open();
    Type(&again, "editFile", QString::fromStdString(path));
    // Only the case of the first letter differs from the stored name, so the duplicate check must
    // ignore case.
    Type(&again, "editName", "radar 175");
    Click(&again, "buttonOK");
    EXPECT_NE(again.result(), QDialog::Accepted);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].text,
              "A drag curve named radar 175 exists already; please choose another name.");
    EXPECT_EQ(f.store.m_curves.GetCount(), 1);
}

TEST(ImportDragCurve, ADamagedFileIsRefusedWithItsLineAndNothingIsTaken)
{
    RecordFixture f;
    const std::string path = WriteFile(f, "bad.txt", "mach cd\n0.5 0.2\n0.9 0.3\n0.7 0.25\n");
    ImportDragCurve dlg(f.WithDoc());
    dlg.Open();
    Type(&dlg, "editFile", QString::fromStdString(path));
    Type(&dlg, "editName", "Bad");
    Click(&dlg, "buttonOK");
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].text, "The file was not imported:\n" + path +
                                         ": line 4: the Mach number 0.7 does not rise above 0.9 "
                                         "before it");
    // The two good points ahead of the bad line are not kept either.
    EXPECT_EQ(f.store.m_curves.GetCount(), 0);
    EXPECT_EQ(f.UserFile("user.drg"), "");

    // The own-drag form without its diameter and mass is refused before the file is read.
    f.ui.messages.clear();
    Find<QComboBox>(&dlg, "comboForm")->setCurrentIndex(1);
    Click(&dlg, "buttonOK");
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].text,
              "The bullet's own drag needs its reference diameter and mass.");
}
