/*
 * Runs a group of tasks, either side by side or one after the other, and finishes when the list is
 * empty. Both kinds listen to a task before they start it, since it may finish inside `startTask`.
 */
#include "system/load/TaskGroups.h"

namespace tobrik {

void TaskGroup::onDispose() {
    mTasks.clear();
    Task::onDispose();
}

void ParallelTasks::startTask() {
    const Ref hold(this);
    if (mTasks.empty()) {
        finishTask();
        return;
    }
    // Loops over a copy, because a task that finishes at once is erased from `mTasks` during the
    // loop.
    for (const Ref<ITask>& task : TaskList(mTasks)) {
        registerXEventListener(*task, FINISHED_EVENT, {this, &ParallelTasks::onTaskFinished});
        task->startTask();
    }
}

void ParallelTasks::onTaskFinished(XEvent& event) {
    releaseXEventListener(*event.target(), FINISHED_EVENT, {this, &ParallelTasks::onTaskFinished});
    std::erase_if(mTasks, [&](const Ref<ITask>& task) { return task.get() == event.target(); });
    if (mTasks.empty()) {
        finishTask();
    }
}

void SerialTasks::onCreated() {
    if (!mTasks.empty()) {
        startTask();
    }
}

void SerialTasks::nextTask() {
    if (mTasks.empty()) {
        mCurrentTask = nullptr;
        finishTask();
        return;
    }
    const Ref<ITask> task = mCurrentTask = mTasks.front();
    // Removed before the start: a task that finishes at once leads back into `nextTask`, which
    // must not find it at the front again.
    mTasks.erase(mTasks.begin());
    registerXEventListener(*task, FINISHED_EVENT, {this, &SerialTasks::onTaskFinished});
    task->startTask();
}

void SerialTasks::onTaskFinished(XEvent& event) {
    releaseXEventListener(*event.target(), FINISHED_EVENT, {this, &SerialTasks::onTaskFinished});
    nextTask();
}

} // namespace tobrik
