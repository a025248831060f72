// The observer list: the order of notification, duplicates, removal of the first equal entry only, an observer
// never added, and the manager's log line for a report without text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "social/FacebookMgr.h"
#include "social/Subject.h"

namespace {

// Writes "<name>:<event>" to a shared journal for each notification.
class Journal final : public Observer {
 public:
  Journal(const char* name, std::vector<std::string>* heard) : name_(name), heard_(heard) {}
  void OnNotify(int nEvent, const char* nParam) override {
    heard_->push_back(name_ + ":" + std::to_string(nEvent) + (nParam == nullptr ? ":null" : ""));
  }

 private:
  std::string name_;
  std::vector<std::string>* heard_;
};

TEST(Subject, ObserversHearInTheOrderAddedAndRemovalTakesTheFirstEqualEntry) {
  std::vector<std::string> heard;
  Journal title("title", &heard);
  Journal link("link", &heard);
  Journal stranger("stranger", &heard);
  Subject subject;
  subject.AddObserver(&title);
  subject.AddObserver(&link);
  subject.AddObserver(&title);
  subject.DelObserver(&stranger);
  subject.NotifyObserver(10087, "{}");
  EXPECT_EQ(heard, (std::vector<std::string>{"title:10087", "link:10087", "title:10087"}));
  heard.clear();
  subject.DelObserver(&title);
  subject.NotifyObserver(2, nullptr);
  EXPECT_EQ(heard, (std::vector<std::string>{"link:2:null", "title:2:null"}));
}

TEST(Subject, TheManagerLogsAReportWithoutTextAsNullAndPassesItOn) {
  testsupport::LogCapture log;
  std::vector<std::string> heard;
  Journal title("title", &heard);
  FacebookMgr::GetInstance()->AddObserver(&title);
  FacebookMgr::GetInstance()->OnGetResponse(0, nullptr);
  FacebookMgr::GetInstance()->DelObserver(&title);
  EXPECT_TRUE(log.has("FacebookMgr::OnGetResponse 0 [NULL]"));
  EXPECT_EQ(heard, (std::vector<std::string>{"title:0:null"}));
}

}  // namespace
