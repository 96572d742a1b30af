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
