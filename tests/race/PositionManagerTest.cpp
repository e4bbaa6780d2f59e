/*
 * Puts the cars of a race at chosen points along z and checks places, screen texts and removals.
 * The manager's Names, cars and positions run in parallel: one slot is one car, slot 0 is the
 * player, and a removal must shift all three together. The scene tests start the race first, then
 * move cars and run frames so that progress and places are worked out again before they are read.
 */
#include "support/RaceSceneFixture.h"

namespace hl {
namespace {

class Standings : public testing::RaceScene {
 protected:
  Text* place = nullptr;
  Text* total = nullptr;
  Text* percent = nullptr;
  std::vector<Text*> labels;

  void SetUp() override {
    RaceScene::SetUp();
    opponentNames = {"Ava", "Ben", "Cal"};
  }
  // The order matters: the shared texts go in before the race starts, because the car total is
  // written during the start, and the labels come after it, when pm->cars holds the grid. Slot 0
  // is skipped, so labels[i] belongs to cars[i + 1].
  void Start() {
    Build();
    place = GameObject::Create("Place")->AddComponent<Text>();
    total = GameObject::Create("Total")->AddComponent<Text>();
    percent = GameObject::Create("Percent")->AddComponent<Text>();
    pm->PlayerPositiontxt = place;
    pm->TotalCarsText = total;
    pm->LevelProgressTxt = percent;
    ASSERT_TRUE(StartRace());
    for (std::size_t i = 1; i < pm->cars.size(); ++i) {
      labels.push_back(GameObject::Create("Label")->AddComponent<Text>());
      pm->cars[i]->Position = labels.back();
    }
  }
  // Sets body and transform alike, so whichever of the two is read next gives the same point.
  void Place(PathController* car, float z) {
    if (Rigidbody* body = car->GetComponent<Rigidbody>()) body->SetPosition({0.0f, 0.0f, z});
    car->transform().SetPosition({0.0f, 0.0f, z});
  }
  // Searches by name because slots shift when a car is removed. A name no longer listed gives
  // null, so fetch the pointer before removing its car.
  PathController* Opponent(const std::string& name) const {
    for (std::size_t i = 0; i < pm->Names.size(); ++i)
      if (pm->Names[i] == name) return pm->cars[i];
    return nullptr;
  }
};

TEST(StandingsOrdinal, FirstSecondThirdThenTh) {
  const std::vector<std::pair<int, std::string>> cases{
      {1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"}, {12, "12th"}, {21, "21th"}, {22, "22th"}};
  for (const auto& [place, text] : cases) EXPECT_EQ(PositionManager::Ordinal(place), text) << place;
}

// A place is one plus the number of cars strictly ahead. Cal at 12 is first, the player and Ava at
// 10 have one car ahead and are second, and Ben at 5 has three ahead and is fourth.
TEST_F(Standings, EqualProgressSharesAPlaceAndSkipsTheNext) {
  Start();
  Place(pm->cars[0], 10.0f);
  Place(Opponent("Ava"), 10.0f);
  Place(Opponent("Ben"), 5.0f);
  Place(Opponent("Cal"), 12.0f);
  Frames(2);
  EXPECT_EQ(pm->positions, (std::vector<int>{2, 2, 4, 1}));
  EXPECT_EQ(pm->PlayerPosition, 2);
  EXPECT_EQ(place->text, "2");
  EXPECT_EQ(labels[0]->text, "2nd");
  EXPECT_EQ(labels[1]->text, "4th");
  EXPECT_EQ(labels[2]->text, "1st");
  Place(Opponent("Cal"), 10.0f);
  Frames(2);
  EXPECT_EQ(labels[0]->text, "1st");
  EXPECT_EQ(labels[2]->text, "1st");
  EXPECT_EQ(labels[1]->text, "4th");
  EXPECT_EQ(place->text, "1");
}

TEST_F(Standings, AWreckInTheMiddleThenAnEliminationKeepTheListsInStep) {
  mode.Races[1].secondaryMissionType = SecondaryMissionType::DestroyOpponent;
  mode.Races[1].secondaryMissionTargetValue1 = 3.0f;
  Start();
  PathController* ava = Opponent("Ava");
  PathController* ben = Opponent("Ben");
  PathController* cal = Opponent("Cal");
  // Ben leaves slot 2, so Cal moves from 3 to 2 and its IndexInPM must follow. The wreck also
  // counts as 1 towards the mission target of 3.
  pm->DestroyEnemy(ben->IndexInPM);
  EXPECT_EQ(pm->Names, (std::vector<std::string>{"You", "Ava", "Cal"}));
  EXPECT_EQ(pm->cars, (std::vector<PathController*>{pm->cars[0], ava, cal}));
  EXPECT_EQ(pm->positions.size(), 3u);
  EXPECT_EQ(ava->IndexInPM, 1);
  EXPECT_EQ(cal->IndexInPM, 2);
  EXPECT_FALSE(ben->gameObject()->activeSelf());
  EXPECT_EQ(total->text, "3");
  EXPECT_EQ(noteText->text, "Ben is Wrecked");
  EXPECT_FLOAT_EQ(gm->SecondaryMissionCurrent, 1.0f);

  Place(pm->cars[0], 30.0f);
  Place(ava, 25.0f);
  Place(cal, 2.0f);
  Frames(2);
  pm->EliminatePlayer();
  EXPECT_EQ(pm->Names, (std::vector<std::string>{"You", "Ava"}));
  EXPECT_EQ(pm->cars, (std::vector<PathController*>{pm->cars[0], ava}));
  EXPECT_EQ(noteText->text, "Cal is eliminated");
  EXPECT_EQ(total->text, "2");
  EXPECT_FALSE(gm->IsGameFailed);

  pm->DestroyEnemy(5);  // no such slot: reported, nothing removed
  pm->DestroyEnemy(0);  // the player is never removed
  EXPECT_EQ(pm->cars.size(), 2u);
}

TEST_F(Standings, ThePlayerInLastPlaceOrATieForLastLosesInsteadOfBeingRemoved) {
  Start();
  Place(pm->cars[0], 1.0f);
  Place(Opponent("Ava"), 30.0f);
  Place(Opponent("Ben"), 30.0f);
  Place(Opponent("Cal"), 30.0f);
  Frames(2);
  pm->EliminatePlayer();
  EXPECT_TRUE(gm->IsGameFailed);
  EXPECT_EQ(pm->cars.size(), 4u);
}

TEST_F(Standings, ATieForLastPlaceRemovesNobody) {
  Start();
  Place(pm->cars[0], 30.0f);
  Place(Opponent("Ava"), 20.0f);
  Place(Opponent("Ben"), 2.0f);
  Place(Opponent("Cal"), 2.0f);
  Frames(2);
  EXPECT_EQ(pm->positions, (std::vector<int>{1, 2, 3, 3}));
  // Places 1, 2, 3, 3 leave nobody in fourth. The call then removes no car and fails the race,
  // though the player leads.
  pm->EliminatePlayer();
  EXPECT_EQ(pm->cars.size(), 4u);
  EXPECT_TRUE(gm->IsGameFailed);
}

TEST_F(Standings, TheTrackShareNeverGoesDownWhenDrivingBackwards) {
  Start();
  PathController* player = pm->cars[0];
  Place(player, 50.0f);  // half way from node 1 (z 40) to node 2 (z 60), heading for node 1 still
  player->CurrentNodeIndex = 2;
  Frames(2);
  // (0.5 x 10 + 2 x 10) / (6 x 10) = 41.6 %
  EXPECT_EQ(percent->text, "41");
  const float ahead = player->DistanceCovered;
  // At z 42 the fraction falls to 0.1 and the share to (0.1 x 10 + 2 x 10) / 60 = 35 %, but the
  // text keeps the highest share shown so far.
  Place(player, 42.0f);
  Frames(2);
  EXPECT_LT(player->DistanceCovered, ahead);
  EXPECT_EQ(percent->text, "41");
  EXPECT_FLOAT_EQ(pm->previousProgress, 41.0f);
  Place(player, -500.0f);
  player->CurrentNodeIndex = 0;
  Frames(2);
  EXPECT_FLOAT_EQ(pm->progress, 0.0f) << "clamped at zero";
  EXPECT_EQ(percent->text, "41");
}

TEST_F(Standings, ASingleCarNeverComputesPlaces) {
  opponentNames.clear();
  Start();
  Place(pm->cars[0], -50.0f);
  Frames(3);
  EXPECT_EQ(pm->PlayerPosition, 1);
  EXPECT_EQ(place->text, "");
}

// The fraction is the dot product of (point - a) and (b - a) divided by the squared length of b -
// a. For {5, 3, 5} that is 50 / 100 = 0.5, so sideways distance and height drop out. The result is
// not clamped to 0..1.
TEST(PathProgress, TheFractionIsTheProjectionOntoTheSegment) {
  PathController path;
  const Vector3 a{0, 0, 0}, b{0, 0, 10};
  EXPECT_FLOAT_EQ(path.GetFractionOfPathCovered({5, 3, 5}, a, b), 0.5f);
  EXPECT_FLOAT_EQ(path.GetFractionOfPathCovered({0, 0, -5}, a, b), -0.5f);
  EXPECT_FLOAT_EQ(path.GetFractionOfPathCovered({0, 0, 15}, a, b), 1.5f);
  EXPECT_FLOAT_EQ(path.GetFractionOfPathCovered({1, 1, 1}, a, a), 0.0f) << "a zero-length segment";
}

TEST_F(Standings, TheNodeTermDominatesTheProgressNumber) {
  Start();
  PathController* player = pm->cars[0];
  PathController* ava = Opponent("Ava");
  Place(player, 25.0f);  // just past node 0, heading for node 1
  player->CurrentNodeIndex = 1;
  Place(ava, 19.0f);  // nearly at node 0, still heading for it
  Frames(2);
  EXPECT_NEAR(player->Fraction, 0.25f, 1e-4f);
  // 0.25 x 10 for the way along the segment plus 1 x 1000 for the node index. Ava's index is 0, so
  // even close to its node its total stays under 10.
  EXPECT_NEAR(player->DistanceCovered, 1002.5f, 1e-3f);
  EXPECT_LT(ava->DistanceCovered, 10.0f);
  EXPECT_EQ(pm->positions[0], 1);
}

}  // namespace
}  // namespace hl
