/*
 * Checks when the game manager loads the save record and when it raises its events. InitializeGame
 * loads the file if no record is in memory and then raises OnGameInitialized, while later calls
 * just raise. Tests therefore drop the record with SaveData::ResetForTests when they want the next
 * call to read the file. The record and the manager are shared by the whole process, and the base
 * fixture resets both around each test.
 */
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/MVL_Initializer.h"
#include "tests/game/core/CoreTestSupport.h"

namespace {
class GameManagerTest : public CoreTest {
 protected:
  // Bound after the base class has reset the manager. It stays valid through later resets, which
  // restore the same object in place.
  GameManager& manager = *GameManager::Instance();
};
}  // namespace

TEST_F(GameManagerTest, FirstInitializeLoadsThenRaises) {
  bool fileExistedAtRaise = false;
  int raises = 0;
  // The state is sampled inside the handler, since after InitializeGame returns the file and
  // record would exist whichever came first.
  manager.OnGameInitialized.Subscribe([&] {
    ++raises;
    fileExistedAtRaise = engine::FileExists(SavePath()) && SaveData::Instance();
  });
  manager.InitializeGame();
  EXPECT_EQ(raises, 1);
  EXPECT_TRUE(fileExistedAtRaise);
  // No save existed, so the load wrote the default record with its 5 coins.
  EXPECT_EQ(SaveJson()["Coins"], 5);
}

// A record in memory is what makes the second call skip the load. Reading the unusable text would
// replace the 40 coins with defaults, log a warning and rewrite the file; the checks below rule
// out each of these.
TEST_F(GameManagerTest, LaterInitializeRaisesAgainWithoutReadingTheFile) {
  manager.InitializeGame();
  SaveData::Instance()->Coins = 40;  // in memory only
  WriteSave("not the record any more");
  int raises = 0;
  manager.OnGameInitialized.Subscribe([&] { ++raises; });
  manager.InitializeGame();
  EXPECT_EQ(raises, 1);
  EXPECT_EQ(SaveData::Instance()->Coins, 40);
  EXPECT_EQ(SaveText(), "not the record any more");
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(GameManagerTest, InitializeWithoutSubscribersOnlyLoads) {
  SaveRecord(FilledRecord());
  SaveData::ResetForTests();
  manager.InitializeGame();
  ASSERT_NE(SaveData::Instance(), nullptr);
  EXPECT_EQ(SaveData::Instance()->Coins, FilledRecord().Coins);
  EXPECT_TRUE(log.Contains("Game save file successfully loaded from: " + SavePath()));
}

TEST_F(GameManagerTest, SelfUnsubscribingHandlersLeaveLaterRaisesAlone) {
  // A re-initializes from inside its handler, as the run controller does: the nested raise
  // no longer reaches A but reaches B, and the outer raise still calls B, which had already
  // left during the nested one.
  std::vector<std::string> calls;
  // The handlers capture the tokens by reference, because a token is known only once Subscribe has
  // returned. Both are set before the first raise.
  engine::EventToken a = 0;
  engine::EventToken b = 0;
  a = manager.OnGameInitialized.Subscribe([&] {
    manager.OnGameInitialized.Unsubscribe(a);
    calls.push_back("A");
    manager.InitializeGame();
  });
  b = manager.OnGameInitialized.Subscribe([&] {
    manager.OnGameInitialized.Unsubscribe(b);
    calls.push_back("B");
  });
  manager.InitializeGame();
  // A is called and raises again, the nested raise calls B, and then the outer raise calls B once
  // more. B thus unsubscribes twice with one token, which must do no harm.
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "B"}));
  manager.InitializeGame();
  EXPECT_EQ(calls.size(), 3u);
  EXPECT_FALSE(manager.OnGameInitialized.HasSubscribers());
}

TEST_F(GameManagerTest, InitializerRaisesOnEnableAndAtStart) {
  int raises = 0;
  manager.OnGameInitialized.Subscribe([&] { ++raises; });
  engine::GameObject::Create("Initializer").AddComponent<MVL_Initializer>();
  Step();
  // One step is enough for both raises, and the second step adds none, so the component does not
  // raise on each frame.
  EXPECT_EQ(raises, 2);
  Step();
  EXPECT_EQ(raises, 2);
  EXPECT_TRUE(engine::FileExists(SavePath()));
}

TEST_F(GameManagerTest, UnlockEverythingChangesTheRecordOnlyInMemory) {
  manager.InitializeGame();
  manager.UnlockEverything();
  EXPECT_TRUE(SaveData::Instance()->UnlockLevels);
  EXPECT_TRUE(SaveData::Instance()->UnlockCars);
  // The file still holds the defaults written by InitializeGame; the unlock reaches it with the
  // next SaveProgress.
  EXPECT_EQ(SaveJson()["UnlockCars"], false);
  ASSERT_TRUE(MVDataBase::SaveProgress());
  EXPECT_EQ(SaveJson()["UnlockLevels"], true);
  EXPECT_EQ(SaveJson()["UnlockCars"], true);
}

// Creating a record here would make InitializeGame skip the load, and defaults would hide the
// saved progress.
TEST_F(GameManagerTest, UnlockEverythingBeforeLoadingLeavesTheLoadToHappen) {
  SaveRecord(FilledRecord());
  SaveData::ResetForTests();
  manager.UnlockEverything();
  EXPECT_EQ(SaveData::Instance(), nullptr);
  manager.InitializeGame();
  EXPECT_EQ(SaveData::Instance()->Coins, FilledRecord().Coins);
}

// Unlike InitializeGame, LoadSaveData does not look at the file: with a filled save on disk the
// record still equals a default one.
TEST_F(GameManagerTest, LoadSaveDataCreatesDefaultsWithoutReading) {
  SaveRecord(FilledRecord());
  SaveData::ResetForTests();
  manager.LoadSaveData();
  ASSERT_NE(SaveData::Instance(), nullptr);
  EXPECT_EQ(*SaveData::Instance(), SaveData());
  // 6 differs from the default 5, so a replaced record would show.
  SaveData::Instance()->Coins = 6;
  manager.LoadSaveData();  // an existing record is kept
  EXPECT_EQ(SaveData::Instance()->Coins, 6);
}

TEST_F(GameManagerTest, StartsAtZeroAndCarriesValues) {
  EXPECT_EQ(manager.CurrentPlayer(), 0);
  EXPECT_EQ(manager.gameMode, Mode::Career);
  EXPECT_EQ(manager.MenuState, Moravel::DevelopmentKit::MenuBackState::MainMenu);
  EXPECT_FALSE(manager.ReloadGame);
  manager.CurrentPlayer(3);
  manager.CollectedCoin = 12;
  manager.OnItemPurchased.Subscribe([] {});
  EXPECT_EQ(GameManager::Instance(), &manager);
  EXPECT_EQ(manager.CurrentPlayer(), 3);
  // The reset puts the values back and drops the subscribers but keeps the object, so pointers
  // taken earlier remain usable.
  GameManager::ResetForTests();
  EXPECT_EQ(GameManager::Instance(), &manager);
  EXPECT_EQ(manager.CurrentPlayer(), 0);
  EXPECT_EQ(manager.CollectedCoin, 0);
  EXPECT_FALSE(manager.OnItemPurchased.HasSubscribers());
}

// Without a probe the answer is false. With one, the probe is asked again on each call, so the
// change of alive shows at once.
TEST_F(GameManagerTest, SoundControllerAvailabilityComesFromItsProbe) {
  EXPECT_FALSE(manager.IsSFXControllerAvailable());
  bool alive = true;
  GameManager::SetSFXControllerProbe([&] { return alive; });
  EXPECT_TRUE(manager.IsSFXControllerAvailable());
  alive = false;
  EXPECT_FALSE(manager.IsSFXControllerAvailable());
  // The probe refers to the local variable alive, so it is removed before that variable goes out
  // of scope.
  GameManager::SetSFXControllerProbe(nullptr);
}
