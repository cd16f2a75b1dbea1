// The executables the build makes and the programs the collection lists are
// the same names, each once.
#include "hosts/collection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

namespace {

// Splits the comma-separated list; a multiset keeps a name given twice, so that the comparison
// with the collection can see it.
std::multiset<std::string> executable_names() {
  std::multiset<std::string> names;
  std::istringstream list(COLLECTION_EXECUTABLES);
  for (std::string name; std::getline(list, name, ',');) names.insert(name);
  return names;
}

TEST(Collection, ExecutablesAndProgramListsAgree) {
  std::multiset<std::string> listed;
  for (const auto& program : rt::collection()) listed.insert(std::string(program.name));
  EXPECT_EQ(listed, executable_names());
  // A name doubled on both sides passes the comparison above, so the counts are checked too; the
  // set reports each name once.
  for (const auto& name : std::set<std::string>(listed.begin(), listed.end()))
    EXPECT_EQ(listed.count(name), 1u) << name << " is listed twice";
}

TEST(Collection, EveryProgramIsBuiltAndLowerCase) {
  for (const auto& name : executable_names()) {
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(HOSTS_DIR) / name)) << name;
    // Only the capitals A to Z are refused: digits and underscores pass.
    EXPECT_TRUE(std::ranges::none_of(name, [](char c) { return c >= 'A' && c <= 'Z'; })) << name;
  }
}

}  // namespace
