#ifndef HyrThreadMaterialDBUpdaterH
#define HyrThreadMaterialDBUpdaterH

#include <atomic>
#include <vector>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <MM_Material.h>

#include "HyrMaterialDBEntry.h"
#include "HyrThreadBase.h"

/*! Reads every material file of the built-in and of the user material database folder in the
	background at start: each material is checked and prepared for calculation; foils are sorted
	into three lists by the kind of their vapour resistance data. store() hands the lists over to
	the settings by swapping, so the GUI thread never waits for a copy of the materials.
*/
class HyrThreadMaterialDBUpdater : public HyrThreadBase {
	Q_OBJECT
public:
	HyrThreadMaterialDBUpdater();

	/*! Asks the worker to end before the next file; any thread. */
	void stop() override;
	/*! Takes both folders from the settings; creates a missing user folder. GUI thread. */
	void fetch() override;
	/*! Swaps the lists into the settings and names the files that could not be used. GUI thread,
		after the worker finished.
	*/
	void store() override;
	/*! Reads the built-in folder, then the user folder, then sorts the foils. Worker thread. */
	void run() override;

	/*! Set at construction and by fetch(); cleared by stop(); tested before each file. */
	std::atomic<bool>				m_keepRunning{true};
	/*! The built-in material database folder. */
	QString							m_materialDBDir;
	/*! The user material database folder. */
	QString							m_userMaterialDBDir;
	/*! Materials of the built-in folder. */
	std::vector<HyrMaterialDBEntry>	m_materialDB;
	/*! Materials of the user folder. */
	std::vector<HyrMaterialDBEntry>	m_userMaterialDB;
	/*! Foils that give only a constant sd value. */
	std::vector<MM::Material>		m_foilsConstantSd;
	/*! Foils with one humidity-dependent sd function. */
	std::vector<MM::Material>		m_foilsSdFunction;
	/*! Foils with sd functions for both directions. */
	std::vector<MM::Material>		m_foilsDirectionalSd;
	/*! File names (without folder) of files that could not be read or whose material is not
		usable even for thermal simulation.
	*/
	QStringList						m_unreadableFiles;

private:
	/*! Reads the material files directly in 'dir' into 'list'; false when stopped. */
	bool readMaterialDirectory(const QString & dir, std::vector<HyrMaterialDBEntry> & list);
	/*! Appends every foil of 'list' to the foil list its sd data selects. */
	void sortFoils(const std::vector<HyrMaterialDBEntry> & list);
};

#endif // HyrThreadMaterialDBUpdaterH
