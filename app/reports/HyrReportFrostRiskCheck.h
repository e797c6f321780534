#ifndef HyrReportFrostRiskCheckH
#define HyrReportFrostRiskCheckH

#include <cstddef>
#include <utility>
#include <vector>

#include <QString>

#include <KOR_Path.h>

#include <RESFILE_GeoFile.h>

class QPaintDevice;

namespace QtVela {
	class ReportFrameBase;
	class Table;
	class TextFrame;
}

namespace RESFILE {
	class ResFile;
}

/*! What the frost-risk frames of the one- and two-dimensional assessment reports share: the
	checks and texts before the construction's dimension is looked at, the criterion text, the
	search for the ice-check output and its geometry file, and the message tables (error, no
	frost area).

	When the project selects the assessment "IceCriteriaDIN4108", the solver writes the
	ice-check output "Internal_IceCheckIntegral.h6o" into the results folder: one value per
	element and year, greater than 0 where the degree of saturation exceeded 30 % below -5 C.

	The object adds items to one frame and translates its texts in the frame's context (its
	class name). Item spacings are multiples of the descent of a second-level heading line.
	GUI thread only.
*/
class HyrReportFrostRiskCheck {
public:
	/*! The name of the ice-check output file in the results folder. */
	static const char * const ICE_CHECK_FILE;

	/*! Items go to 'frame' (whose report must be an input or assessment report with a
		project); texts are translated in 'context', which must outlive the object.
	*/
	HyrReportFrostRiskCheck(QtVela::ReportFrameBase * frame, const char * context);

	/*! The translation of 'text' in the frame's context. */
	QString tr(const char * text) const;
	/*! The spacing unit s of the frame's items in device units. */
	double spacing() const { return m_s; }

	/*! The steps before the dimension check, each adding its items:
		- a pure thermal simulation (module with "Heat" and without "Moisture", ignoring case):
		  only its message in 'text';
		- otherwise the caption; then, when the project does not select the frost assessment,
		  the table that says so.
		True when the assessment goes on.
	*/
	bool addIntroduction(QPaintDevice * device, double width, QtVela::TextFrame & caption, QtVela::TextFrame & text,
						 QtVela::Table & table) const;
	/*! 'message' in 'text' as the frame's only statement (spacing after 2s, before 3s). */
	void addMessage(QPaintDevice * device, double width, QtVela::TextFrame & text, const QString & message) const;
	/*! The DIN 4108-3 criterion in 'text'. */
	void addCriterionText(QPaintDevice * device, double width, QtVela::TextFrame & text) const;

	/*! Finds and reads the ice-check output of 'resultsDir' into 'output' and finds its
		geometry file ('geoFile', the output's geometry file name resolved against the output's
		folder). Returns the error text of the first check that fails, empty when all pass:
		no output file, no time points, no geometry file. An output file that cannot be read
		throws the reader's KOR::Exception.
	*/
	QString readOutput(const KOR::Path & resultsDir, RESFILE::ResFile & output, KOR::Path & geoFile) const;

	/*! The value columns of 'output' whose element is in the element table of 'geo', each
		with its element row, in column order. A file of one mean or integral value lists more
		elements than it has values: only the columns of a row count.
	*/
	static std::vector<std::pair<std::size_t, const RESFILE::GeoFile::Element *>> elementColumns(
			const RESFILE::ResFile & output, const RESFILE::GeoFile & geo);
	/*! A length in m as mm with one decimal in the program's number locale. */
	static QString millimetres(double metres);

	/*! The table "Error in freezing assessment." with 'error' below. */
	void addErrorTable(QPaintDevice * device, double width, QtVela::Table & table, const QString & error) const;
	/*! The table "No area with frost risk found." */
	void addNoAreaTable(QPaintDevice * device, double width, QtVela::Table & table) const;

	/*! Prepares 'table' from the report settings' table layout: 'columns' x 'rows', the
		frame width, no header rows, the column sizes in percent and the frame widths.
	*/
	void prepareTable(QtVela::Table & table, unsigned int columns, unsigned int rows, double width,
					  const std::vector<double> & columnSizes, double outerFrame, double innerFrame) const;
	/*! Adds 'table' as an item, spacing after 3s, none before. */
	void addTable(QPaintDevice * device, double width, QtVela::Table & table) const;

private:
	/*! A table of two rows, each merged over its two columns. */
	void addTwoLineTable(QPaintDevice * device, double width, QtVela::Table & table, const QString & first,
						 const QString & second, double frame, double innerFrame) const;

	QtVela::ReportFrameBase *	m_frame;
	const char *				m_context;
	double						m_s;
};

#endif // HyrReportFrostRiskCheckH
