#pragma once
// What the message dialog tells the player after a purchase in the store: what a completed
// purchase granted, that a cancelled one charged nothing, or that one failed.
#include <string>

#include "game/menus/StoreOverlayObject.h"
#include "packages/iap/Product.h"

std::string StoreCompletedMessage(const StoreEntry& entry);
std::string StoreFailedMessage(packages::iap::PurchaseFailureReason reason);
