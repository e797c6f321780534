#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <KOR_FileLock.h>

#include "TestHelpers.h"

namespace {

class FileLockTest : public test::TempDirTest {
protected:
	KOR::FileLock::Result take(KOR::FileLock & lock, bool create = true) {
		return lock.acquire(fileName("run.lock"), create, m_holder, m_reason);
	}
	std::string lockFile() const { return m_tmp.file("run.lock"); }

	long		m_holder = -1;
	std::string	m_reason;
};

} // namespace


// Two locks of one process conflict as two processes do; the holder's pid is in the file for the
// refused one; a released lock takes its file along and can be taken again. Without 'create' a
// missing file is no lock at all.
TEST_F(FileLockTest, OneHolderAtATimeInOneProcess) {
	KOR::FileLock first;
	KOR::FileLock second;
	EXPECT_EQ(take(second, false), KOR::FileLock::LR_NO_FILE);
	EXPECT_FALSE(second.isHeld());
	ASSERT_EQ(take(first), KOR::FileLock::LR_TAKEN) << m_reason;
	EXPECT_TRUE(first.isHeld());
	EXPECT_EQ(first.path(), fileName("run.lock"));
	EXPECT_EQ(m_holder, 0);
	EXPECT_EQ(test::readFile(lockFile()), std::to_string(::getpid()) + "\n");

	EXPECT_EQ(take(second), KOR::FileLock::LR_HELD);
	EXPECT_EQ(m_holder, static_cast<long>(::getpid()));
	EXPECT_FALSE(second.isHeld());
	EXPECT_EQ(take(second, false), KOR::FileLock::LR_HELD);

	first.release();
	EXPECT_FALSE(first.isHeld());
	EXPECT_FALSE(std::filesystem::exists(lockFile()));
	first.release();	// nothing held: nothing happens
	ASSERT_EQ(take(second), KOR::FileLock::LR_TAKEN);
	{
		KOR::FileLock third;
		EXPECT_EQ(take(third), KOR::FileLock::LR_HELD);
	}
	// the destructor releases
	{
		KOR::FileLock scoped;
		second.release();
		EXPECT_EQ(take(scoped), KOR::FileLock::LR_TAKEN);
	}
	EXPECT_FALSE(std::filesystem::exists(lockFile()));
}


// The kernel gives the lock of a killed holder free: its file, with its pid, stays, and the next
// one takes it. A program the holder starts does not inherit the lock's descriptor.
TEST_F(FileLockTest, KilledHolderNeverBlocks) {
	int ready[2];
	ASSERT_EQ(::pipe(ready), 0);
	const pid_t child = ::fork();
	ASSERT_GE(child, 0);
	if (child == 0) {
		KOR::FileLock lock;
		long holder = 0;
		std::string reason;
		if (lock.acquire(fileName("run.lock"), true, holder, reason) != KOR::FileLock::LR_TAKEN)
			::_exit(2);
		// a program started by the holder lists the files it has open
		const std::string listing = "for f in /proc/$$/fd/*; do readlink \"$f\"; done > '" + m_tmp.file("fds.txt") + "'";
		const pid_t program = ::fork();
		if (program == 0) {
			::execl("/bin/sh", "sh", "-c", listing.c_str(), static_cast<char *>(nullptr));
			::_exit(3);
		}
		int programStatus = 0;
		if (program < 0 || ::waitpid(program, &programStatus, 0) != program)
			::_exit(3);
		const char c = 'x';
		if (::write(ready[1], &c, 1) != 1)
			::_exit(4);
		::pause();
		::_exit(0);
	}
	::close(ready[1]);
	char c = 0;
	ASSERT_EQ(::read(ready[0], &c, 1), 1);
	::close(ready[0]);

	KOR::FileLock lock;
	EXPECT_EQ(take(lock), KOR::FileLock::LR_HELD);
	EXPECT_EQ(m_holder, static_cast<long>(child));

	ASSERT_EQ(::kill(child, SIGKILL), 0);
	int status = 0;
	ASSERT_EQ(::waitpid(child, &status, 0), child);
	EXPECT_TRUE(WIFSIGNALED(status));
	const std::string fds = test::readFile(m_tmp.file("fds.txt"));
	EXPECT_NE(fds.find("fds.txt"), std::string::npos) << fds;
	EXPECT_EQ(fds.find("run.lock"), std::string::npos) << fds;
	EXPECT_TRUE(std::filesystem::exists(lockFile()));
	EXPECT_EQ(take(lock), KOR::FileLock::LR_TAKEN) << m_reason;
	EXPECT_EQ(test::readFile(lockFile()), std::to_string(::getpid()) + "\n");
	lock.release();
}


// The holder's note follows its pid in the file (lines and all, a refused caller reads at most
// NOTE_BYTES of it); a holder is this process when another lock of it has the file open, not
// because the pid in the file is this process's: a holder in another process that wrote this
// process's pid (as one in another pid namespace may) is not this process.
TEST_F(FileLockTest, HolderNoteAndWhetherItIsThisProcess) {
	const std::string pid = std::to_string(::getpid());
	const std::string note = "the instance 'a'\nof the FMU '/x/wall.so'";
	KOR::FileLock first;
	first.setNote(note);
	ASSERT_EQ(take(first), KOR::FileLock::LR_TAKEN) << m_reason;
	EXPECT_EQ(test::readFile(lockFile()), pid + "\n" + note + "\n");
	KOR::FileLock second;
	KOR::FileLock::Holder holder;
	EXPECT_EQ(second.acquire(fileName("run.lock"), true, holder, m_reason), KOR::FileLock::LR_HELD);
	EXPECT_EQ(holder.m_pid, ::getpid());
	EXPECT_EQ(holder.m_note, note);
	EXPECT_TRUE(holder.m_thisProcess);
	first.release();
	// without a note, the pid alone
	first.setNote(std::string());
	ASSERT_EQ(take(first), KOR::FileLock::LR_TAKEN);
	EXPECT_EQ(test::readFile(lockFile()), pid + "\n");
	EXPECT_EQ(second.acquire(fileName("run.lock"), true, holder, m_reason), KOR::FileLock::LR_HELD);
	EXPECT_EQ(holder.m_note, "");
	EXPECT_TRUE(holder.m_thisProcess);
	first.release();
	first.setNote(std::string(KOR::FileLock::NOTE_BYTES + 10, 'n'));
	ASSERT_EQ(take(first), KOR::FileLock::LR_TAKEN);
	EXPECT_EQ(second.acquire(fileName("run.lock"), true, holder, m_reason), KOR::FileLock::LR_HELD);
	EXPECT_EQ(holder.m_note, std::string(KOR::FileLock::NOTE_BYTES, 'n'));
	first.release();

	int ready[2];
	ASSERT_EQ(::pipe(ready), 0);
	const pid_t child = ::fork();
	ASSERT_GE(child, 0);
	if (child == 0) {
		KOR::FileLock lock;
		long childHolder = 0;
		std::string reason;
		if (lock.acquire(fileName("run.lock"), true, childHolder, reason) != KOR::FileLock::LR_TAKEN)
			::_exit(2);
		// the parent's pid in the file
		test::writeFile(lockFile(), pid + "\n" + note + "\n");
		const char c = 'x';
		if (::write(ready[1], &c, 1) != 1)
			::_exit(4);
		::pause();
		::_exit(0);
	}
	::close(ready[1]);
	char c = 0;
	ASSERT_EQ(::read(ready[0], &c, 1), 1);
	::close(ready[0]);
	EXPECT_EQ(second.acquire(fileName("run.lock"), true, holder, m_reason), KOR::FileLock::LR_HELD);
	EXPECT_EQ(holder.m_pid, ::getpid());
	EXPECT_EQ(holder.m_note, note);
	EXPECT_FALSE(holder.m_thisProcess);
	ASSERT_EQ(::kill(child, SIGKILL), 0);
	int status = 0;
	ASSERT_EQ(::waitpid(child, &status, 0), child);
}


// A lock file that cannot be made is a failure with the system's reason; a folder in its place
// is none.
TEST_F(FileLockTest, UnusableLockFileIsAFailure) {
	KOR::FileLock lock;
	long holder = 0;
	std::string reason;
	EXPECT_EQ(lock.acquire(fileName("missing/run.lock"), true, holder, reason), KOR::FileLock::LR_FAILED);
	EXPECT_EQ(reason, "No such file or directory");
	std::filesystem::create_directory(lockFile());
	EXPECT_EQ(take(lock), KOR::FileLock::LR_FAILED);
	EXPECT_FALSE(m_reason.empty());
	std::filesystem::remove(lockFile());
	if (::geteuid() != 0) {
		::chmod(m_dir.c_str(), 0500);
		EXPECT_EQ(take(lock), KOR::FileLock::LR_FAILED);
		EXPECT_EQ(m_reason, "Permission denied");
		::chmod(m_dir.c_str(), 0700);
	}
	EXPECT_FALSE(lock.isHeld());
}
