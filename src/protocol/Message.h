#pragma once

namespace purr::protocol {

/// What a request asks for: the number that its body carries as "msg". The client never sends BankData,
/// DeviceLogin or CollectTourneyWinnings, and the server does not know them.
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
  BankData = 14,
  DeviceLogin = 16,
  BankUpgrade = 17,
  Logout = 18,
  EnterTournament = 19,
  CollectTourneyWinnings = 20,
};

}  // namespace purr::protocol
