#pragma once

// What the save store needs of the online session: whether a player is signed in, who it is, and the
// upload queue. The session client implements it and registers itself as the one session; no registered
// session means nobody is signed in. The save store sits below the online rooms, so it reaches the client
// only through this interface.

#include <string>

namespace Velmo::Save {

struct PlayerSaveData;

class CloudSession {
public:
    virtual ~CloudSession() = default;

    // True only while a player is signed in: set at the end of a sign-in, just before its save is
    // installed, and cleared whenever the session drops its credentials.
    virtual bool IsSessionReady() const = 0;
    // The signed-in account's player id and user name as the server gave them; empty when signed out.
    virtual std::string PlayerId() const = 0;
    virtual std::string Username() const = 0;
    // Takes a deep copy of the document as the pending upload. Refuses (false, nothing changes) while
    // signed out or when the document's accountId is not the signed-in player id, ignoring case.
    // Otherwise answers whether the account's cache file on the device was written; the upload stays due
    // either way.
    virtual bool QueueSave(const PlayerSaveData& save) = 0;

    // The registered session, or nullptr.
    static CloudSession* Instance();
    // Makes `session` the one session; nullptr unregisters whichever was set.
    static void SetInstance(CloudSession* session);
};

// Registers a session for the lifetime of this object, for a session whose registration lasts exactly as
// long as its holder (the client registers itself from Awake to OnDestroy instead). Unregisters only if the
// session is still the registered one, so a later registration is never undone.
class CloudSessionRegistration {
public:
    explicit CloudSessionRegistration(CloudSession& session);
    ~CloudSessionRegistration();
    CloudSessionRegistration(const CloudSessionRegistration&) = delete;
    CloudSessionRegistration& operator=(const CloudSessionRegistration&) = delete;

private:
    CloudSession* session_;
};

}  // namespace Velmo::Save
