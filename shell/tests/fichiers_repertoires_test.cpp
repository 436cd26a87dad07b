// The program folder: where the program, and KOVAR.PRM beside it, are found.

#include <gtest/gtest.h>

#include <string>

#include "FichiersRepertoires.h"

namespace {

TEST(FichiersRepertoires, TheFolderEndsWithExactlyOneSeparator) {
  EXPECT_EQ(AvecSeparateurFinal("/"), "/");
  EXPECT_EQ(AvecSeparateurFinal("/opt/tolvane"), "/opt/tolvane/");
  const std::string dossier = CheminApplication();
  EXPECT_EQ(dossier.back(), '/');
  EXPECT_NE(dossier.substr(dossier.size() - 2), "//");
}

}  // namespace
