#pragma once

namespace purr::game {

/// What a request asks for: its body's "msg".
enum class Kreqid {
  BuyCard = 0,
  GameInfo = 1,
  CreateGuest = 2,
  CollectCard = 3,
  GameChoice = 4,
  EnterGame = 5,
  CollectCheevo = 6,
  RegisterUser = 7,
  UserData = 8,
  Authenticate = 9,
  BankCollect = 10,
  VerifyPurchase = 11,
  CoinPromo = 12,
  BankData = 14,
  DeviceLogin = 16,
  BankUpgrade = 17,
  Logout = 18,
  EnterTournament = 19,
  CollectTourneyWinnings = 20,
};

}  // namespace purr::game
