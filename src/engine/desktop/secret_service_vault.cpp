#include "engine/desktop/secret_service_vault.h"

#include <algorithm>
#include <cmath>

#include <libsecret/secret.h>

#include "engine/core/numbers.h"

namespace Velmo::Engine {
namespace {

constexpr const char* kLabel = "Orvandel account";

const SecretSchema* Schema() {
    static const SecretSchema schema = {
        "org.orvandel.Credential",
        SECRET_SCHEMA_NONE,
        {{"key", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
    };
    return &schema;
}

// One asynchronous libsecret call made synchronous on a private main context, the way libsecret's own
// *_sync functions work, but with a deadline: when it passes, the call is cancelled, which GIO answers at
// once with G_IO_ERROR_CANCELLED.
class BoundedCall {
public:
    explicit BoundedCall(double timeoutSeconds)
        : context_(g_main_context_new()),
          cancellable_(g_cancellable_new()),
          timeoutMilliseconds_(static_cast<guint>(
              std::isnan(timeoutSeconds) ? 0 : CeilToInt(std::clamp(timeoutSeconds, 0.0, 3600.0) * 1000.0))) {
        g_main_context_push_thread_default(context_);
    }

    ~BoundedCall() {
        // What the call left queued on the context (the last steps of objects it made) runs before the
        // context goes, or it would never run and never free what it holds.
        while (g_main_context_iteration(context_, FALSE)) {
        }
        if (result_ != nullptr) g_object_unref(result_);
        g_main_context_pop_thread_default(context_);
        g_main_context_unref(context_);
        g_object_unref(cancellable_);
    }

    BoundedCall(const BoundedCall&) = delete;
    BoundedCall& operator=(const BoundedCall&) = delete;

    GCancellable* Cancellable() const { return cancellable_; }

    static void Finished(GObject*, GAsyncResult* result, gpointer self) {
        static_cast<BoundedCall*>(self)->result_ = G_ASYNC_RESULT(g_object_ref(result));
    }

    // Runs the context until the call has finished; GIO always finishes a cancelled call.
    GAsyncResult* Wait() {
        GSource* timer = g_timeout_source_new(timeoutMilliseconds_);
        g_source_set_callback(timer, &BoundedCall::Expire, cancellable_, nullptr);
        g_source_attach(timer, context_);
        while (result_ == nullptr) g_main_context_iteration(context_, TRUE);
        g_source_destroy(timer);
        g_source_unref(timer);
        return result_;
    }

    // Turns a GError from the call into a failure, and frees it.
    Failure Failed(GError* error) const {
        const bool late = g_cancellable_is_cancelled(cancellable_);
        std::string message = late
                                  ? "keyring did not answer in time"
                                  : std::string("keyring: ") + (error != nullptr ? error->message : "failed");
        if (error != nullptr) g_error_free(error);
        return Fail(std::move(message));
    }

private:
    static gboolean Expire(gpointer cancellable) {
        g_cancellable_cancel(G_CANCELLABLE(cancellable));
        return G_SOURCE_REMOVE;
    }

    GMainContext* context_;
    GCancellable* cancellable_;
    guint timeoutMilliseconds_;
    GAsyncResult* result_ = nullptr;
};

}  // namespace

Status SecretServiceVault::Put(const std::string& key, const std::string& secret) {
    if (auto status = CheckCredentialText(key, "key"); !status) return status;
    if (auto status = CheckCredentialText(secret, "secret"); !status) return status;
    BoundedCall call(timeoutSeconds_);
    secret_password_store(Schema(), SECRET_COLLECTION_DEFAULT, kLabel, secret.c_str(), call.Cancellable(),
                          &BoundedCall::Finished, &call, "key", key.c_str(), nullptr);
    GError* error = nullptr;
    if (!secret_password_store_finish(call.Wait(), &error) || error != nullptr) return call.Failed(error);
    return Status::Success();
}

Result<std::optional<std::string>> SecretServiceVault::Get(const std::string& key) {
    if (auto status = CheckCredentialText(key, "key"); !status) return Fail(status.Error());
    BoundedCall call(timeoutSeconds_);
    secret_password_lookup(Schema(), call.Cancellable(), &BoundedCall::Finished, &call, "key", key.c_str(),
                           nullptr);
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_finish(call.Wait(), &error);
    if (error != nullptr) return call.Failed(error);
    if (secret == nullptr) return std::optional<std::string>();
    std::optional<std::string> found(secret);
    // Wipes the keyring's copy before freeing it.
    secret_password_free(secret);
    return found;
}

Status SecretServiceVault::Delete(const std::string& key) {
    if (auto status = CheckCredentialText(key, "key"); !status) return status;
    BoundedCall call(timeoutSeconds_);
    secret_password_clear(Schema(), call.Cancellable(), &BoundedCall::Finished, &call, "key", key.c_str(),
                          nullptr);
    GError* error = nullptr;
    // False without an error means there was nothing to remove.
    secret_password_clear_finish(call.Wait(), &error);
    if (error != nullptr) return call.Failed(error);
    return Status::Success();
}

Status SecretServiceVault::Ready() {
    GError* error = nullptr;
    SecretService* service = nullptr;
    {
        BoundedCall call(timeoutSeconds_);
        secret_service_get(SECRET_SERVICE_NONE, call.Cancellable(), &BoundedCall::Finished, &call);
        service = secret_service_get_finish(call.Wait(), &error);
        if (service == nullptr || error != nullptr) {
            if (service != nullptr) g_object_unref(service);
            return call.Failed(error);
        }
    }
    BoundedCall call(timeoutSeconds_);
    secret_collection_for_alias(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE,
                                call.Cancellable(), &BoundedCall::Finished, &call);
    SecretCollection* collection = secret_collection_for_alias_finish(call.Wait(), &error);
    g_object_unref(service);
    if (error != nullptr) return call.Failed(error);
    if (collection == nullptr) return Fail("keyring: there is no default collection to store into");
    const bool locked = secret_collection_get_locked(collection);
    g_object_unref(collection);
    if (locked) return Fail("keyring: the default collection is locked");
    return Status::Success();
}

}  // namespace Velmo::Engine
