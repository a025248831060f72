// The observer list: the order of notification, duplicates, removal of the first equal entry only, an observer
// never added, changes to the list during a notification (removed ones are not called, added ones wait for the
// next round, nested rounds), an observer's destructor leaving every entry of its own, and the manager's log line
// for a report without text.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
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

// Journals like Journal and then runs an action of the test, once per notification.
class Actor final : public Observer {
 public:
  Actor(const char* name, std::vector<std::string>* heard) : name_(name), heard_(heard) {}
  void OnNotify(int nEvent, const char* /*nParam*/) override {
    heard_->push_back(name_ + ":" + std::to_string(nEvent));
    if (act) act(nEvent);
  }
  std::function<void(int)> act;

 private:
  std::string name_;
  std::vector<std::string>* heard_;
};

// A screen as the title and the account link are: it registers in its constructor and leaves in its destructor.
class Screen final : public Observer {
 public:
  Screen(Subject* subject, std::vector<std::string>* heard, int entries) : subject_(subject), heard_(heard) {
    for (int i = 0; i < entries; ++i) subject_->AddObserver(this);
  }
  ~Screen() { subject_->DelObserverAll(this); }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;
  void OnNotify(int nEvent, const char* /*nParam*/) override { heard_->push_back("screen:" + std::to_string(nEvent)); }

 private:
  Subject* subject_;
  std::vector<std::string>* heard_;
};

TEST(Subject, ChangesDuringANotificationTakeEffectAtOnceForRemovalsAndNextRoundForAdditions) {
  struct Case {
    const char* what;
    // What the first observer does when it hears event 1 (the list: first, second, third).
    std::function<void(Subject&, Actor&, Actor&, Actor&, Actor&)> act;
    std::vector<std::string> firstRound;
    std::vector<std::string> secondRound;
  };
  const Case cases[] = {
      {"removes a later one", [](Subject& s, Actor&, Actor& second, Actor&, Actor&) { s.DelObserver(&second); },
       {"first:1", "third:1"}, {"first:2", "third:2"}},
      {"removes itself", [](Subject& s, Actor& first, Actor&, Actor&, Actor&) { s.DelObserver(&first); },
       {"first:1", "second:1", "third:1"}, {"second:2", "third:2"}},
      {"removes every later one", [](Subject& s, Actor&, Actor& second, Actor& third, Actor&) {
         s.DelObserverAll(&second);
         s.DelObserverAll(&third);
       },
       {"first:1"}, {"first:2"}},
      {"adds a new one", [](Subject& s, Actor&, Actor&, Actor&, Actor& extra) { s.AddObserver(&extra); },
       {"first:1", "second:1", "third:1"}, {"first:2", "second:2", "third:2", "extra:2"}},
      {"removes a later one and adds it again",
       [](Subject& s, Actor&, Actor& second, Actor&, Actor&) {
         s.DelObserver(&second);
         s.AddObserver(&second);
       },
       {"first:1", "third:1"}, {"first:2", "third:2", "second:2"}},
      {"notifies again (nested)", [](Subject& s, Actor&, Actor& second, Actor&, Actor&) {
         s.DelObserver(&second);
         s.NotifyObserver(9, nullptr);
       },
       {"first:1", "first:9", "third:9", "third:1"}, {"first:2", "third:2"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> heard;
    Actor first("first", &heard), second("second", &heard), third("third", &heard), extra("extra", &heard);
    Subject subject;
    subject.AddObserver(&first);
    subject.AddObserver(&second);
    subject.AddObserver(&third);
    first.act = [&](int event) {
      if (event == 1) c.act(subject, first, second, third, extra);
    };
    subject.NotifyObserver(1, nullptr);
    EXPECT_EQ(heard, c.firstRound) << c.what;
    heard.clear();
    subject.NotifyObserver(2, nullptr);
    EXPECT_EQ(heard, c.secondRound) << c.what;
  }
}

// An observer that adds another at every notification cannot keep one round going for ever.
TEST(Subject, AnObserverAddingAnotherEachTimeEndsTheRound) {
  std::vector<std::string> heard;
  Subject subject;
  std::vector<std::unique_ptr<Actor>> made;
  Actor breeder("breeder", &heard);
  breeder.act = [&](int) {
    made.push_back(std::make_unique<Actor>("child", &heard));
    subject.AddObserver(made.back().get());
  };
  subject.AddObserver(&breeder);
  subject.NotifyObserver(1, nullptr);
  subject.NotifyObserver(2, nullptr);
  EXPECT_EQ(heard, (std::vector<std::string>{"breeder:1", "breeder:2", "child:2"}));
  EXPECT_EQ(subject.ObserverCount(), 3u);
}

// A screen destroyed while the list runs (by an observer before its entries, or by one between them) is never
// called afterwards.
TEST(Subject, AScreenDestroyedDuringANotificationIsNotCalledAfterwards) {
  for (const bool between : {false, true}) {
    std::vector<std::string> heard;
    Subject subject;
    Actor first("first", &heard);
    subject.AddObserver(&first);
    auto screen = std::make_unique<Screen>(&subject, &heard, 2);
    Actor last("last", &heard);
    subject.AddObserver(&last);
    if (between) {
      // `last` destroys it with one of its entries still to come in the round.
      last.act = [&](int) { screen.reset(); };
      subject.AddObserver(screen.get());
    } else {
      first.act = [&](int) { screen.reset(); };
    }
    subject.NotifyObserver(1, nullptr);
    const std::vector<std::string> expected =
        between ? std::vector<std::string>{"first:1", "screen:1", "screen:1", "last:1"}
               : std::vector<std::string>{"first:1", "last:1"};
    EXPECT_EQ(heard, expected) << between;
    EXPECT_EQ(subject.ObserverCount(), 2u) << between;
  }
}

TEST(Subject, AScreensDestructorLeavesNoneOfItsEntries) {
  std::vector<std::string> heard;
  Subject subject;
  Journal other("other", &heard);
  subject.AddObserver(&other);
  {
    Screen screen(&subject, &heard, 3);
    subject.AddObserver(&other);
    EXPECT_EQ(subject.ObserverCount(&screen), 3u);
    EXPECT_EQ(subject.ObserverCount(), 5u);
  }
  EXPECT_EQ(subject.ObserverCount(), 2u);
  subject.NotifyObserver(4, "x");
  EXPECT_EQ(heard, (std::vector<std::string>{"other:4", "other:4"}));
  subject.DelObserverAll(&other);
  subject.DelObserverAll(&other);
  EXPECT_EQ(subject.ObserverCount(), 0u) << "removing what is gone changes nothing";
}

}  // namespace
