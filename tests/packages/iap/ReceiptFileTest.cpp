// The receipts file as it may be found on disk: hostile stand-ins under its name and what an
// interrupted write leaves behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "engine/platform/FileSystem.h"
#include "packages/iap/ReceiptStore.h"
#include "tests/support/BadFiles.h"
#include "tests/support/TestEngine.h"

using packages::iap::Receipt;
using packages::iap::ReceiptStore;
using testing_support::AnythingAt;
using testing_support::BadFileCase;
using testing_support::BadFileKind;
using testing_support::IsRegularFile;
using testing_support::PlacedBadFile;

namespace {

class ReceiptFileTest : public testing_support::EngineTest {
 protected:
  int Warnings() const { return log.CountLevel(engine::LogLevel::Warning); }
  // Matches anywhere within a line, so a case's reason need not be the whole message.
  bool LogMentions(const std::string& text) const {
    for (const auto& line : log.Lines())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }
};

class BadReceiptFileTest : public ReceiptFileTest,
                           public testing::WithParamInterface<BadFileCase> {};

TEST_P(BadReceiptFileTest, GivesOneWarningAnEmptyStoreAndTheNextPurchaseIsKept) {
  const std::string path = ReceiptStore::FilePath();
  // The bad file has to be in place before Load, the call that must cope with it.
  const PlacedBadFile bad(GetParam().kind, path);
  ReceiptStore store;
  store.Load();
  EXPECT_TRUE(store.Receipts().empty());
  EXPECT_EQ(Warnings(), 1);
  EXPECT_TRUE(LogMentions(GetParam().reason));
  // What is not a file is moved aside; a file with bad contents stays until a purchase.
  const bool special = GetParam().kind == BadFileKind::Fifo ||
                       GetParam().kind == BadFileKind::LinkToDevZero ||
                       GetParam().kind == BadFileKind::Directory;
  // The check works both ways: the three special kinds must have been moved aside, and a file with
  // bad contents must not have been.
  EXPECT_EQ(AnythingAt(path + ".damaged-1"), special);

  // Add has to leave a regular file at the path whether Load cleared the place or the bad contents
  // were still lying there.
  EXPECT_TRUE(store.Add({"com.laneshift.noads", "t1"}));
  EXPECT_TRUE(IsRegularFile(path));
  // A second store starts with nothing in memory, so owning the product here proves that the
  // receipt reached the disk. The warning count staying at 1 shows that the rewritten file loads
  // without complaint.
  ReceiptStore reloaded;
  reloaded.Load();
  EXPECT_TRUE(reloaded.Owns("com.laneshift.noads"));
  EXPECT_EQ(Warnings(), 1);
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadReceiptFileTest,
                         testing::ValuesIn(testing_support::kBadFileCases),
                         testing_support::BadFileCaseName);

TEST_F(ReceiptFileTest, DirectoryInTheTemporaryFilesPlaceDoesNotStopPurchases) {
  const std::string temp = ReceiptStore::FilePath() + ".tmp";
  ASSERT_EQ(::mkdir(temp.c_str(), 0755), 0);
  // The file inside keeps the directory from being removed by a plain rmdir, so the store has to
  // move it aside to free the name. Finding the file under the new name later shows that its
  // contents were kept.
  ASSERT_TRUE(engine::WriteFileAtomic(temp + "/inside", "x"));
  ReceiptStore store;
  store.Load();
  EXPECT_TRUE(store.Add({"com.laneshift.noads", "t1"}));
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
  EXPECT_TRUE(AnythingAt(temp + ".damaged-1/inside"));
}

TEST_F(ReceiptFileTest, TextReaderSkipsEntriesWithoutAProductAndRefusesOtherShapes) {
  std::string reason;
  // Only the first of the four entries has a text productId. The second holds a number, the third
  // is no object and the fourth is empty; each is dropped without failing the list.
  const auto read = ReceiptStore::Parse(
      R"({"receipts": [{"productId": "a", "transactionId": "t"}, {"productId": 3}, 7, {}]})");
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 1u);
  EXPECT_EQ((*read)[0].productId, "a");
  EXPECT_EQ((*read)[0].transactionId, "t");
  // An object in place of the list refuses the whole text, and the reason tells this apart from
  // text that does not parse.
  EXPECT_FALSE(ReceiptStore::Parse(R"({"receipts": {}})", &reason));
  EXPECT_EQ(reason, "no \"receipts\" list");
  EXPECT_FALSE(ReceiptStore::Parse("{", &reason));
  EXPECT_EQ(reason, "not valid JSON");
}

}  // namespace
