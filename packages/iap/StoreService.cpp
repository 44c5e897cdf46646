/*
 * Decides purchases immediately and hands out the results a frame later. Each request becomes a
 * Report that Queue stamps with the current frame; BeginFrame picks the reports from earlier
 * frames and Deliver calls the request's own handler, then the store-wide event. All state sits in
 * one StoreSystem held by the engine, which the static StoreService methods reach through
 * System().
 */
#include "packages/iap/StoreService.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "packages/iap/IAPSettings.h"
#include "packages/iap/ReceiptStore.h"

namespace packages::iap {
namespace {

struct Report {
  std::int64_t frame = 0;  // frame in which it was decided; delivered in a later one
  // A copy, so a Reload between the decision and the delivery cannot change what is reported.
  Product product;
  // Empty means the purchase completed.
  std::optional<PurchaseFailureReason> failure;
  StoreService::CompletedHandler completed;
  StoreService::FailedHandler failed;
  bool purchase = false;  // counts as the pending purchase until delivered
};

class StoreSystem : public engine::System {
 public:
  StoreSystem() { Reload(); }

  // Queued reports are left alone, so a purchase decided before a reload is still delivered with
  // its original outcome.
  void Reload() {
    catalogue = ProductCatalogue::Load();
    settings = IAPSettings::Load();
    receipts.Load();
  }

  void Queue(Report report) {
    report.frame = engine::Time::FrameCount();
    reports.push_back(std::move(report));
  }

  // Only reports made by an accepted Buy count. Cancellations, restores and refused second
  // purchases leave the flag false and so never block a new purchase.
  bool Pending() const {
    for (const auto& r : reports)
      if (r.purchase) return true;
    return false;
  }

  void BeginFrame() override {
    if (reports.empty()) return;
    const std::int64_t now = engine::Time::FrameCount();
    // The due reports leave the queue before any handler runs. A handler may then call Buy again
    // without finding its own purchase still pending, and what it queues cannot disturb the loop
    // below. A report queued in frame 100 is delivered in frame 101; one queued by its handler
    // waits for frame 102.
    std::vector<Report> due;
    std::vector<Report> later;
    for (auto& r : reports) (r.frame < now ? due : later).push_back(std::move(r));
    reports = std::move(later);
    for (auto& r : due) Deliver(r);
  }

  void Deliver(const Report& r) {
    if (r.failure) {
      engine::Debug::Log("Store: purchase of " + r.product.id + " failed: " + ToString(*r.failure));
      if (r.failed) r.failed(r.product, *r.failure);
      failedEvent.Raise(r.product, *r.failure);
    } else {
      engine::Debug::Log("Store: purchase of " + r.product.id + " completed");
      if (r.completed) r.completed(r.product);
      completedEvent.Raise(r.product);
    }
  }

  ProductCatalogue catalogue;
  IAPSettings settings;
  ReceiptStore receipts;
  std::vector<Report> reports;
  engine::Event<const Product&> completedEvent;
  engine::Event<const Product&, PurchaseFailureReason> failedEvent;
};

StoreSystem& System() {
  return engine::Engine::Get().GetSystem<StoreSystem>();
}

// Gives failures and restores a product to report even when the catalogue no longer lists the id.
Product ProductOrBareId(const StoreSystem& s, std::string_view id) {
  if (const Product* p = s.catalogue.Find(id)) return *p;
  Product bare;
  bare.id = std::string(id);
  return bare;
}

}  // namespace

const ProductCatalogue& StoreService::Catalogue() {
  return System().catalogue;
}

const Product* StoreService::FindProduct(std::string_view productId) {
  return System().catalogue.Find(productId);
}

void StoreService::Buy(std::string_view productId, CompletedHandler completed,
                       FailedHandler failed) {
  StoreSystem& s = System();
  Report report;
  report.product = ProductOrBareId(s, productId);
  report.completed = std::move(completed);
  report.failed = std::move(failed);
  // Checked before this report is marked as a purchase, so a refused request does not prolong the
  // wait: the next Buy is accepted once the first report is delivered.
  if (s.Pending()) {
    report.failure = PurchaseFailureReason::ExistingPurchasePending;
    s.Queue(std::move(report));
    return;
  }
  // Set before the outcome is known, so a purchase that fails below also blocks others until its
  // report is delivered.
  report.purchase = true;
  // The first matching case decides: unknown product, then a failure configured in the settings,
  // then a new receipt. A consumable or an already owned product matches none of them and
  // completes with nothing recorded. The receipt number is the count before adding plus one, so
  // with two receipts stored the next is "sandbox-3".
  const Product* product = s.catalogue.Find(productId);
  if (!product) {
    report.failure = PurchaseFailureReason::ProductUnavailable;
  } else if (auto reason = s.settings.FailureFor(productId)) {
    report.failure = reason;
  } else if (product->kind == ProductKind::NonConsumable && !s.receipts.Owns(productId)) {
    // The store keeps its record even if this write fails: the player has paid, so the
    // purchase completes and only a later restore would miss it (the error is logged).
    s.receipts.Add({product->id, "sandbox-" + std::to_string(s.receipts.Receipts().size() + 1)});
  }
  s.Queue(std::move(report));
}

void StoreService::ReportCancelled(std::string_view productId, FailedHandler failed) {
  StoreSystem& s = System();
  Report report;
  report.product = ProductOrBareId(s, productId);
  report.failure = PurchaseFailureReason::UserCancelled;
  report.failed = std::move(failed);
  s.Queue(std::move(report));
}

void StoreService::RestorePurchases() {
  StoreSystem& s = System();
  // Queue only appends to the reports, so the receipt list stays unchanged while it is walked.
  // These reports carry no handlers and reach only the store-wide event.
  for (const auto& receipt : s.receipts.Receipts()) {
    Report report;
    report.product = ProductOrBareId(s, receipt.productId);
    s.Queue(std::move(report));
  }
}

bool StoreService::Owns(std::string_view productId) {
  return System().receipts.Owns(productId);
}

bool StoreService::PurchasePending() {
  return System().Pending();
}

engine::EventToken StoreService::SubscribePurchaseCompleted(CompletedHandler handler) {
  return System().completedEvent.Subscribe(std::move(handler));
}

engine::EventToken StoreService::SubscribePurchaseFailed(FailedHandler handler) {
  return System().failedEvent.Subscribe(std::move(handler));
}

// Does nothing when there is no current engine or no store system, so a listener may unsubscribe
// during shutdown.
void StoreService::UnsubscribePurchaseCompleted(engine::EventToken token) {
  if (auto* e = engine::Engine::Current())
    if (auto* s = e->FindSystem<StoreSystem>()) s->completedEvent.Unsubscribe(token);
}

void StoreService::UnsubscribePurchaseFailed(engine::EventToken token) {
  if (auto* e = engine::Engine::Current())
    if (auto* s = e->FindSystem<StoreSystem>()) s->failedEvent.Unsubscribe(token);
}

void StoreService::Reload() {
  System().Reload();
}

}  // namespace packages::iap
