#pragma once

#include "system/load/Task.h"

#include <vector>

namespace tobrik {

using TaskList = std::vector<Ref<ITask>>;

/// A task made of tasks. Its creator keeps it alive; disposing it leaves the running tasks to end unheard.
class TaskGroup : public Task {
public:
    TaskGroup(TaskList tasks, const Callback<>& callback) : Task(callback), mTasks(std::move(tasks)) {}

    void setTasks(TaskList tasks) { mTasks = std::move(tasks); }
    void addTask(Ref<ITask> task) { mTasks.push_back(std::move(task)); }

protected:
    void onDispose() override;

    TaskList mTasks;
};

/// Starts all its tasks at once, and finishes with the last of them.
class ParallelTasks final : public TaskGroup {
public:
    explicit ParallelTasks(TaskList tasks = {}, const Callback<>& callback = nullptr)
        : TaskGroup(std::move(tasks), callback) {}

    void startTask() override;

private:
    void onTaskFinished(XEvent& event);
};

/// Runs its tasks one after the other. A group that is made with tasks starts at once.
class SerialTasks : public TaskGroup {
public:
    explicit SerialTasks(TaskList tasks = {}, const Callback<>& callback = nullptr)
        : TaskGroup(std::move(tasks), callback) {}
    void onCreated();

    void startTask() override { nextTask(); }
    void nextTask();

private:
    void onTaskFinished(XEvent& event);

    Ref<ITask> mCurrentTask;
};

} // namespace tobrik
