// The help pages shipped in res/help: every link leads to a page that exists, and every page
// can be reached from the contents page, so no topic is lost when pages are added or renamed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

TEST(HelpPages, LinksResolveAndEveryPageIsReachableFromTheContents)
{
    const fs::path help = fs::path(KIVRA_SOURCE_DIR) / "res" / "help";
    ASSERT_TRUE(fs::exists(help / "index.html"));
    const std::regex kLink(R"re(href="([^"#:]+\.html)")re");
    std::set<std::string> pages;
    std::map<std::string, std::set<std::string>> links;
    for (const fs::directory_entry& e : fs::directory_iterator(help))
    {
        if (e.path().extension() != ".html")
            continue;
        const std::string page = e.path().filename().string();
        pages.insert(page);
        std::ifstream in(e.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        for (std::sregex_iterator it(text.begin(), text.end(), kLink), end; it != end; ++it)
            links[page].insert((*it)[1].str());
    }
    for (const auto& [page, targets] : links)
        for (const std::string& target : targets)
            EXPECT_EQ(pages.count(target), 1u) << page << " links to the missing " << target;

    std::set<std::string> reached = {"index.html"};
    std::vector<std::string> todo = {"index.html"};
    while (!todo.empty())
    {
        const std::string page = todo.back();
        todo.pop_back();
        for (const std::string& target : links[page])
            if (pages.count(target) && reached.insert(target).second)
                todo.push_back(target);
    }
    for (const std::string& page : pages)
        EXPECT_EQ(reached.count(page), 1u) << page << " cannot be reached from index.html";
}

namespace
{
// The text of a page in pieces at its cells, list items, paragraphs and headings, tags taken out.
std::vector<std::string> Pieces(const std::string& html)
{
    const std::regex kBreak(R"re(<(td|th|li|p|h[1-6])\b[^>]*>)re", std::regex::icase);
    const std::regex kTag("<[^>]*>");
    std::vector<std::string> pieces;
    std::sregex_token_iterator it(html.begin(), html.end(), kBreak, -1), end;
    for (; it != end; ++it)
        pieces.push_back(std::regex_replace(it->str(), kTag, ""));
    return pieces;
}
} // namespace

// A unit named in the help is named in both systems: every piece of text that names a
// customary unit also says what the metric setting shows, and the menus describe the setting.
TEST(HelpPages, EveryCustomaryUnitIsGivenWithItsMetricOne)
{
    const fs::path help = fs::path(KIVRA_SOURCE_DIR) / "res" / "help";
    const std::regex kCustomary(
        R"re(\b(yards?|yds|inch(es)?|fps|feet|ft|grains?|fahrenheit|mph|mercury|hg|ft-lbs)\b|\((in|f)\)|ft/s)re",
        std::regex::icase);
    int iNamed = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(help))
    {
        if (e.path().extension() != ".html")
            continue;
        std::ifstream in(e.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        for (const std::string& piece : Pieces(text))
        {
            if (!std::regex_search(piece, kCustomary))
                continue;
            ++iNamed;
            EXPECT_NE(piece.find("metric"), std::string::npos)
                << e.path().filename().string() << ": " << piece;
        }
    }
    EXPECT_GT(iNamed, 0); // the pattern still finds the units the pages name

    std::ifstream in(help / "menus.html", std::ios::binary);
    const std::string menus((std::istreambuf_iterator<char>(in)), {});
    for (const char* szText : {">Units<", "US customary", "Metric"})
        EXPECT_NE(menus.find(szText), std::string::npos) << szText;
}
