/*
 * Gives each test its own home folder, settings and database path, with shortcuts for counting
 * rows by SQL. SetUp leaves the database closed, so a test can first place a file at the path and
 * then call open; TearDown closes the handler while the settings it was given still exist.
 */
#pragma once

#include "AppTestSupport.h"
#include "services/database/DatabaseHandler.h"
#include "utils/SettingsStore.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <functional>
#include <memory>

// A fresh database file and settings store per test, in a temporary home.
class DatabaseFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings = std::make_unique<SettingsStore>(home.path() + "/config/settings.ini");
        path = home.path() + "/data/korvanta_database.db";
    }

    void TearDown() override { DatabaseHandler::close(); }

    void open()
    {
        DatabaseHandler::Options options;
        options.path = path;
        options.settings = settings.get();
        // Collected instead of raised, so a test can check which problems were reported.
        options.reportNonFatal = [this](const QString& message) { nonFatalReports << message; };
        DatabaseHandler::setupDatabase(options);
    }

    SQLite::Database& db() { return DatabaseHandler::database(); }

    // Reads the first column of the first row as a number; SQLite turns NULL into 0, and a query
    // without rows throws.
    int count(const std::string& sql)
    {
        return db().execAndGet(sql).getInt();
    }

    int rows(const std::string& table) { return count("SELECT COUNT(*) FROM " + table); }

    tambrix::test::IsolatedHome home;
    std::unique_ptr<SettingsStore> settings;
    QString path;
    QStringList nonFatalReports;
};
