#pragma once

#include "Http.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>

namespace double_server {

// The double's in-memory world: accounts, sessions, code flows, the follow graph, notifications and the
// classroom, seeded with demo content. Not thread-safe: the server calls it under one lock.
class DemoState
{
public:
    struct User
    {
        std::string id;
        std::string email;
        std::string password;
        std::string name;
        std::string username;
        bool verified = false;
        bool privateProfile = false;
        bool teacher = false;
        std::string timeCreated;
        Json optional = Json::object(); // dateOfBirth, countryCode, regionCode, city, pictures, kit, switches
        bool unread = false;
        std::string picture; // the uploaded photo's bytes, served at the record's picture addresses
        int pictureVersion = 0;
        bool avatar = false;   // a seeded drawn picture, shown in profiles until a photo is uploaded
        bool welcomed = false; // gets the welcome notification, which names no user
    };

    struct Session
    {
        std::string userId;
        std::string accessToken;
        long long accessExpires = 0;
        std::string refreshToken;
        long long refreshExpires = 0;
    };

    struct Flow
    {
        std::string purpose;
        std::string userId;
        std::string email;
        std::string code;
        std::string pending; // new password or new e-mail
        long long expires = 0;
    };

    struct Note
    {
        std::string id;
        std::string text;
        std::string author;
        std::string date;
        bool teacherNote = true;
        std::vector<Note> children;
    };

    struct Homework
    {
        long long id = 0;
        std::string createdAt;
        bool active = true;
        std::optional<Note> note;
        std::vector<long long> partIds;
    };

    struct Enrollment
    {
        std::string id;
        std::string teacherId;
        std::string studentId; // empty while the invitation is open
        std::string fullName;
        std::string email;
        std::string enrollmentDate;
        std::string lastSeen;
        long long playtime = 0;
        std::vector<Homework> homework;
    };

    DemoState();

    // Server time in seconds; tests move it with advance().
    long long now() const;
    void advance(long long seconds) { offset += seconds; }
    static std::string iso(long long seconds);

    // Access tokens live 15 minutes, refresh tokens 30 days.
    Json openSession(const std::string& userId);
    enum class TokenCheck
    {
        ok,
        missing,
        expired,
    };
    TokenCheck checkAccess(const std::string& token, std::string& userId) const;
    std::optional<Json> refresh(const std::string& refreshToken);
    void closeSession(const std::string& accessToken);
    void closeSessionsOf(const std::string& userId);
    void expireAccessTokens();
    void expireRefreshTokens();

    std::string startFlow(const std::string& purpose, const std::string& userId, const std::string& email,
        const std::string& pending = {});
    // "invalid-code", "expired-code" or empty when the code fits; the flow is consumed on success.
    std::string checkCode(const std::string& vid, const std::string& code, Flow& flow);
    Flow* flow(const std::string& vid);
    // A new code for the same flow id; false for an unknown id.
    bool reissueCode(const std::string& vid);
    Json lastCode() const { return lastIssuedCode; }

    User* userById(const std::string& id);
    User* userByEmail(const std::string& email);
    User& addUser(const std::string& email, const std::string& password, const std::string& name, bool verified);
    void deleteUser(const std::string& id);
    Json userResponse(const User& user) const;
    Json profileResponse(const User& user, const std::string& viewerId) const;
    // The seeded picture of a user: a head and shoulders in the user's own colours, as a 24-bit BMP.
    static std::string avatarPicture(const std::string& userId);
    // Where the double is reached ("http://127.0.0.1:PORT"), so seeded pictures have full addresses.
    std::string origin = "http://127.0.0.1";
    Json activityResponse(const User& user) const;

    // Follow graph: follower → followed; requests: requester → target. Blocking drops the follows and the
    // requests between the two, both ways.
    void block(const std::string& blocker, const std::string& blocked);
    std::set<std::pair<std::string, std::string>> follows, requests, blocks, mutes;
    std::vector<std::string> userOrder;
    std::map<std::string, User> users;
    std::vector<Json> notificationsOf(const std::string& userId) const;
    void markNotificationsRead(const std::string& userId);

    std::vector<Enrollment> enrollments;
    Enrollment* enrollment(const std::string& id);
    Json shortEnrollment(const Enrollment& enrollment) const;
    Json detailedEnrollment(const Enrollment& enrollment) const;
    Json homeworkResponse(const Homework& homework) const;
    Json noteResponse(const Note& note) const;
    Json assignmentCatalogue() const;
    std::optional<Json> assignment(long long partId) const;
    std::string newId(const char* prefix);
    long long nextHomeworkId = 500;

private:
    void seedCoachClassroom();
    std::string token();
    void seed();

    long long offset = 0;
    std::map<std::string, Session> sessions; // by access token
    std::map<std::string, Flow> flows;
    Json lastIssuedCode = Json::object();
    std::mt19937_64 random { 20261221 };
    long long idCounter = 1000;
};

} // namespace double_server
