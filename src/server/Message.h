#pragma once

namespace purr::server {

/// The game's requests, numbered as the body key "msg" carries them.
enum class Message {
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
  BankUpgrade = 17,
  Logout = 18,
  EnterTournament = 19,
};

}  // namespace purr::server
