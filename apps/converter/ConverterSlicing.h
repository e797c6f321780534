#ifndef ConverterSlicingH
#define ConverterSlicingH

#include <string>
#include <vector>

#include "ConverterBase.h"

/*! Base of the converters that rewrite the data of an output file: the time selection (one
	data set, a range, the last, or one interpolated at a time), the direction selection
	("x1") and the slice plane, read from the command line.

	The selection is applied to m_resFile: data sets outside it are removed from the time
	points and row places held (no values are in memory). For "time" the two data sets around
	the time stay held and are blended into one as they are read: writers therefore go through
	dataSetCount(), dataSetTime() and readDataSet(), which give the data sets after the
	selection.
*/
class ConverterSlicing : public ConverterBase {
public:
	/*! Kind of time selection. */
	enum timeSelection_t : unsigned int {
		TS_LAST = 0,		///< flag "last"
		TS_TIMESLICE = 1,	///< "timeslice"
		TS_TIMEINDEX = 2,	///< "timeindex"
		TS_TIME = 3,		///< "time"
		TS_NONE = 4			///< no time selection
	};

	ConverterSlicing();

	/*! The common options, then "timeslice", "timeindex", "time", "last", "direction", "plane"
		and "slice". Throws KOR::Exception ("[ConverterSlicing::parseOptions]").
	*/
	void parseOptions(const ConverterArgParser & parser);

	/*! timeFunctions(), then the direction check ("Direction or direction index not
		available.", "[ConverterSlicing::transform]").
	*/
	void transform();

	/*! Applies the time selection to m_resFile, logging what is kept and deleted.
		Throws KOR::Exception ("[ConverterSlicing::timeFunctions]", "[ConverterSlicing::findTimeParts]").
	*/
	void timeFunctions();

	/*! First and last data set of the selection (both included), checked against the number
		of data sets and each other. Throws KOR::Exception ("[ConverterSlicing::findTimeParts]").
	*/
	void findTimeParts(unsigned int & first, unsigned int & last) const;

	/*! Data set of time t (in the file's time unit): the one at t, else the one before t
		('lower') or after it; 0 for a time before the first time point or a single data set,
		the last one for a time after the last time point.
	*/
	unsigned int findNearestTime(double t, bool lower) const;

	/*! Makes data sets 0 and 1 one data set at time t (in s): its values are interpolated
		linearly between both when it is read. Nothing for data formats other than 2D, 3D and 4D.
	*/
	void interpolateData(double t);

	/*! Whether the direction selection fits the data format and index ranges of m_resFile
		(true without direction selection).
	*/
	bool checkDirectionIndex() const;

	/*! Number of data sets after the time selection. */
	unsigned int dataSetCount() const;
	/*! Time of data set i after the time selection, in s. */
	double dataSetTime(unsigned int i) const;
	/*! Values of data set i after the time selection into 'row' (read from the data file, an
		interpolated data set blended from its two neighbours). Throws the errors of fetchRow().
	*/
	void readDataSet(unsigned int i, std::vector<double> & row);

	/*! Both "slice" and "plane" given. */
	bool			m_useSlice;
	/*! Value of "slice" (set when "plane" and "slice" are given). */
	double			m_sliceValue;
	/*! "x", "y" or "z" from "plane". */
	std::string		m_plane;
	/*! Text of the time selection option given. */
	std::string		m_timeArgument;
	/*! "x", "y" or "z" from "direction". */
	std::string		m_direction;
	/*! Grid index from "direction"; -1 without. */
	int				m_directionIndex;
	/*! Kind of time selection. */
	timeSelection_t	m_timeSelection;
	/*! Value of "time": in the file's time unit after parseOptions(), in s after timeFunctions(). */
	double			m_timePoint;

protected:
	/*! Whether data sets 0 and 1 are read as one interpolated data set. */
	bool				m_interpolated;
	/*! Time of the interpolated data set in s. */
	double				m_interpolationTime;
	/*! Second row read for an interpolation. */
	std::vector<double>	m_secondRow;
};

#endif // ConverterSlicingH
