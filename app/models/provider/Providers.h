#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <vector>

// The shared models of the whole process, one row per model in a fixed order. A row holds either a model
// built at start or a factory that builds it at its first read; every model then lives as long as the
// registry, which the start-up installs once and never releases.
//
// A row may also be offered under interfaces the model implements (`provideAs<NotesTarget>(…)`): readers that
// know only the interface find the same model, and tests register recording doubles under it.
class Providers
{
public:
    template <class Model>
    void provide(std::unique_ptr<Model> built)
    {
        addRow(typeid(Model), Model::staticMetaObject.className(), {}, std::move(built));
    }

    template <class Model>
    void provideLazily(std::function<std::unique_ptr<Model>()> factory)
    {
        addRow(typeid(Model), Model::staticMetaObject.className(),
            [factory = std::move(factory)]() -> std::unique_ptr<QObject> { return factory(); }, nullptr);
    }

    // The same rows, also offered under each of the interfaces (abstract QObjects the model derives from).
    template <class... Interfaces, class Model>
    void provideAs(std::unique_ptr<Model> built)
    {
        checkInterfaces<Model, Interfaces...>();
        addRow(typeid(Model), Model::staticMetaObject.className(), {}, std::move(built), { typeid(Interfaces)... });
    }

    template <class... Interfaces, class Model>
    void provideLazilyAs(std::function<std::unique_ptr<Model>()> factory)
    {
        checkInterfaces<Model, Interfaces...>();
        addRow(typeid(Model), Model::staticMetaObject.className(),
            [factory = std::move(factory)]() -> std::unique_ptr<QObject> { return factory(); }, nullptr,
            { typeid(Interfaces)... });
    }

    // The model, built now when this is its first read. Throws std::logic_error when no row offers it.
    template <class Model>
    Model& read()
    {
        return static_cast<Model&>(readRow(typeid(Model), Model::staticMetaObject.className()));
    }

    template <class Model>
    bool offers() const { return findRow(typeid(Model)) != nullptr; }
    template <class Model>
    bool isBuilt() const
    {
        const Row* row = findRow(typeid(Model));
        return row != nullptr && row->model != nullptr;
    }

    // The models' class names in row order.
    QStringList names() const;
    size_t size() const { return rows.size(); }

    // The process's registry. Throws std::logic_error before the start-up installed one.
    static Providers& shared();
    static bool isInstalled();
    // Start-up installs the registry once; tests install their own and release it with nullptr.
    static void install(std::unique_ptr<Providers> providers);

    // Reads a model of the installed registry: `Providers::of<UserModel>()`.
    template <class Model>
    static Model& of() { return shared().read<Model>(); }

private:
    struct Row
    {
        std::type_index type;
        QString name;
        std::function<std::unique_ptr<QObject>()> factory;
        std::unique_ptr<QObject> model;
        std::vector<std::type_index> interfaces;

        bool offers(std::type_index wanted) const;
    };

    // A read casts the row's QObject down to the type asked for, so an interface must be a QObject itself.
    template <class Model, class... Interfaces>
    static constexpr void checkInterfaces()
    {
        static_assert(sizeof...(Interfaces) > 0, "provideAs needs at least one interface");
        static_assert((std::is_base_of_v<Interfaces, Model> && ...), "the model must implement the interface");
        static_assert((std::is_base_of_v<QObject, Interfaces> && ...), "an interface must be a QObject");
    }

    void addRow(std::type_index type, const QString& name, std::function<std::unique_ptr<QObject>()> factory,
        std::unique_ptr<QObject> model, std::vector<std::type_index> interfaces = {});
    QObject& readRow(std::type_index type, const char* name);
    const Row* findRow(std::type_index type) const;

    std::vector<Row> rows;
};
