// The title's Facebook login played by the built host on the real game library, its plug-in answered by the host's
// own plug-in class: a login that succeeds (with the host's fixed id or the script's), fails or is cancelled, what
// state shows of it, a logout, and a second launch logging in again as the same user.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "HostRunner.h"

namespace {

class HostSocial : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(dir_.empty()); }

  // Runs the host quietly on the real game library and the fixture's save folder, past the first launch's
  // level, into the title with nothing pending, then the script `commands`.
  hostrunner::Output title(const std::string& commands) const {
    return hostrunner::run(HOST_BINARY,
                           {"--lib", GAME_LIBRARY, "--quiet", "--save", save_, "--set", "isOneComeOn1Level=false",
                            "--until-idle", "-e", commands},
                           dir_);
  }

  hostrunner::TempFolder folder_{"host-social"};
  const std::string dir_ = folder_.path();
  const std::string save_ = dir_ + "/save";
};

// Each login is answered half a second after the press: state shows no login before, and after it what the
// answer was. Only a success stores an id (and asks for the account link, the first login on this device).
TEST_F(HostSocial, ALoginOnTheTitleIsAnsweredAsTheScriptSays) {
  struct Case {
    const char* what;
    const char* answer;  // the script's login command, "" for the default
    std::vector<const char*> after;
    const char* logged;
  };
  const Case cases[] = {
      {"the default", "", {" login=1 ", " user-id=10001 ", " old-user-id=- "}, "nEvent: 0 , nParam: success10001"},
      {"ok", "login ok 4711; ", {" login=1 ", " user-id=4711 ", " old-user-id=- "}, "nEvent: 0 , nParam: success4711"},
      {"fail", "login fail; ", {" login=0 ", " user-id=- ", " old-user-id=- "}, "nEvent: 0 , nParam: failed"},
      {"cancel", "login cancel; ", {" login=0 ", " user-id=- ", " old-user-id=- "}, "nEvent: 0 , nParam: cancelled"},
  };
  for (const Case& c : cases) {
    std::error_code ec;
    std::filesystem::remove_all(save_, ec);
    const hostrunner::Output run =
        title(std::string(c.answer) + "state; press facebookButton; wait 0.45; state; wait 0.1; state; log");
    ASSERT_EQ(run.exitCode, 0) << c.what << "\n" << run.err;
    const std::vector<std::string> lines = hostrunner::sceneLines(run.out);
    ASSERT_EQ(lines.size(), 3u) << c.what << "\n" << run.out;
    EXPECT_FIELDS(lines[0], (std::vector<const char*>{"scene=title ", " login=0 ", " user-id=- "}), c.what);
    EXPECT_FIELDS(lines[1], (std::vector<const char*>{" login=0 ", " user-id=- "}), c.what);
    EXPECT_FIELDS(lines[2], c.after, c.what);
    EXPECT_NE(run.out.find("FacebookMgr::Login\n"), std::string::npos) << c.what;
    EXPECT_NE(run.out.find(c.logged), std::string::npos) << c.what << "\n" << run.out;
    const bool linked = run.out.find("----showSuccessLayer") != std::string::npos;
    EXPECT_EQ(linked, c.after[0] == std::string(" login=1 ")) << c.what;
  }
}

// A second launch: the plug-in starts logged out, the login as the same user links nothing, and a press while
// logged in logs out (event 2), which keeps the ids.
TEST_F(HostSocial, ALaterLaunchLogsInAsTheSameUserAndOut) {
  const hostrunner::Output first = title("login ok 31; press facebookButton; wait 1; state");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const hostrunner::Output later =
      title("state; login ok 31; press facebookButton; wait 1; state; log; press facebookButton; wait 1; state; log");
  ASSERT_EQ(later.exitCode, 0) << later.err;
  const std::vector<std::string> lines = hostrunner::sceneLines(later.out);
  ASSERT_EQ(lines.size(), 3u) << later.out;
  EXPECT_FIELDS(lines[0], (std::vector<const char*>{" login=0 ", " user-id=31 ", " old-user-id=- "}), "at the start");
  EXPECT_FIELDS(lines[1], (std::vector<const char*>{" login=1 ", " user-id=31 ", " old-user-id=31 "}), "logged in");
  EXPECT_FIELDS(lines[2], (std::vector<const char*>{" login=0 ", " user-id=31 ", " old-user-id=31 "}), "logged out");
  for (const char* line : {"no tong bu!", "FacebookMgr::Logout", "FacebookMgr::OnGetResponse 2 [NULL]"}) {
    EXPECT_NE(later.out.find(line), std::string::npos) << line << "\n" << later.out;
  }
  EXPECT_EQ(later.out.find("----showSuccessLayer"), std::string::npos) << later.out;
}

}  // namespace
