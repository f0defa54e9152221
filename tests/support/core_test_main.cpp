#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/fake/private_home.h"

// The main of the tests of the core and of zeilade-cli, which need no Qt:
// a home of their own, whoever starts them, and the German the programs
// speak unless the environment asks for English.
int main(int argc, char** argv) {
  unsetenv("LANGUAGE");
  setenv("LANG", "C.UTF-8", 1);
  const zeilade::PrivateHome home;
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
