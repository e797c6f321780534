#ifndef TestSmallDiskH
#define TestSmallDiskH

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/stat.h>

namespace test {

/*! A small disk of a test's own: a tmpfs of 'kibibytes' KiB mounted on the new folder 'dir' in a
	mount namespace of the calling thread's own (unshare(CLONE_NEWNS), with every mount of it
	private), so that only this thread and the programs it starts see it and nothing of it
	reaches the machine's mounts; unmounted by the destructor. It needs the right to mount
	(root, or CAP_SYS_ADMIN): where that is missing, mounted() is false and reason() says why,
	for the test's GTEST_SKIP.
*/
class SmallDisk {
public:
	SmallDisk(const std::string & dir, unsigned int kibibytes) : m_dir(dir) {
		if (::mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) {
			m_reason = "cannot make the folder '" + dir + "': " + std::strerror(errno);
			return;
		}
		if (::unshare(CLONE_NEWNS) != 0) {
			m_reason = std::string("a mount namespace of its own is not allowed here (unshare: ") + std::strerror(errno) + ")";
			return;
		}
		if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
			m_reason = std::string("the mounts cannot be made private (mount: ") + std::strerror(errno) + ")";
			return;
		}
		const std::string options = "size=" + std::to_string(kibibytes) + "k,mode=0755";
		if (::mount("hygrion-test", dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
			m_reason = std::string("a tmpfs cannot be mounted here (mount: ") + std::strerror(errno) + ")";
			return;
		}
		m_mounted = true;
	}

	~SmallDisk() {
		if (m_mounted)
			::umount2(m_dir.c_str(), MNT_DETACH);
	}

	SmallDisk(const SmallDisk &) = delete;
	SmallDisk & operator=(const SmallDisk &) = delete;

	bool mounted() const { return m_mounted; }
	const std::string & reason() const { return m_reason; }
	const std::string & path() const { return m_dir; }

	/*! The bytes that can still be written. */
	std::uint64_t freeBytes() const {
		struct statvfs s;
		if (::statvfs(m_dir.c_str(), &s) != 0)
			return 0;
		return std::uint64_t(s.f_bavail) * s.f_frsize;
	}

	/*! Writes the file 'name' on the disk so that 'left' bytes stay free (or as few more as the
		disk's blocks allow); false when it cannot.
	*/
	bool fill(const std::string & name, std::uint64_t left) const {
		const std::uint64_t available = freeBytes();
		if (available < left)
			return false;
		std::ofstream out(m_dir + "/" + name, std::ios_base::binary | std::ios_base::trunc);
		const std::vector<char> block(4096, 'x');
		for (std::uint64_t rest = available - left; rest > 0;) {
			const std::uint64_t n = rest < block.size() ? rest : block.size();
			out.write(block.data(), static_cast<std::streamsize>(n));
			rest -= n;
		}
		out.close();
		return !out.fail();
	}

private:
	std::string	m_dir;
	bool		m_mounted = false;
	std::string	m_reason;
};

} // namespace test

#endif // TestSmallDiskH
