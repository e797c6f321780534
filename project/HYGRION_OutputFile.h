#ifndef HYGRION_OutputFileH
#define HYGRION_OutputFileH

#include <set>
#include <string>
#include <vector>

class TiXmlElement;

namespace HYGRION {

class OutputGrid;

/*! One output file definition: the recorded quantity, how the values of the covered
	elements or sides are combined in space and in time, and the output grid that decides
	when a record is written. Where the output applies is given by assignments of type
	Output that name the definition. The name also names the solver's output file.

	XML form: an element "OutputFile" with the attribute "name" and the children "Quantity"
	(attribute "unit" when a unit is set), "TimeType", "SpaceType" and "OutputGrid".

	Copying a definition leaves the copy unbound (null grid reference; bind it again with
	assignGrid()); moving keeps the binding, so vectors of definitions can grow safely.
*/
class OutputFile {
public:
	/*! Combination in space. */
	enum space_type_t {
		SPACE_SINGLE,		///< Keyword: Single	the individual values of each element or side
		SPACE_MEAN,			///< Keyword: Mean		volume- or area-weighted average
		SPACE_INTEGRAL,		///< Keyword: Integral	volume- or area-weighted integral
		SPACE_MIN,			///< Keyword: Min		minimum over the range
		SPACE_MAX,			///< Keyword: Max		maximum over the range
		NUM_SPACE			///< not set
	};

	/*! Combination in time. */
	enum time_type_t {
		TIME_NONE,			///< Keyword: None		the values as computed at the output times
		TIME_MEAN,			///< Keyword: Mean		average over the last output step
		TIME_INTEGRAL,		///< Keyword: Integral	integral over time
		TIME_MIN,			///< Keyword: Min		minimum over the simulation
		TIME_MAX,			///< Keyword: Max		maximum over the simulation
		NUM_TIME			///< not set
	};

	/*! Empty texts, both types unset, no indexes, not bound. */
	OutputFile();
	/*! Copies everything but the grid reference, which is null in the copy. */
	OutputFile(const OutputFile & other);
	/*! Moves everything, the grid reference included. */
	OutputFile(OutputFile && other) noexcept;
	/*! Copies everything but the grid reference, which becomes null. */
	OutputFile & operator=(const OutputFile & other);
	/*! Moves everything, the grid reference included. */
	OutputFile & operator=(OutputFile && other) noexcept;

	/*! Reads an "OutputFile" element. Throws KOR::Exception ("[OutputFile::readXML]") for
		a missing name, an unknown child, an unknown type keyword, and when the time type,
		the space type or the grid name is missing.
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends an "OutputFile" element to 'parent'; unset types and an empty grid name are
		left out.
	*/
	void writeXML(TiXmlElement * parent) const;

	/*! Binds the definition to the first grid in 'grids' named m_gridName. The grid list
		must not change while the binding is used. Throws KOR::Exception
		("[OutputFile::assignGrid]") when there is no such grid; the binding is then unchanged.
	*/
	void assignGrid(const std::vector<OutputGrid> & grids);

	/*! Empty when 'name' may serve as an output file name; otherwise the reason, a clause in
		lower case without final period (to follow a colon in the caller's message).
	*/
	static std::string invalidNameReason(const std::string & name);

	/*! Equal names, grid names, quantities, units and types (what the project file holds). */
	bool operator==(const OutputFile & other) const;
	bool operator!=(const OutputFile & other) const { return !operator==(other); }

	/*! Name of the definition and of the solver's output file (attribute "name"). */
	std::string			m_name;
	/*! Name of the output grid (element "OutputGrid"). */
	std::string			m_gridName;
	/*! Identifier of the recorded quantity (element "Quantity"). */
	std::string			m_quantity;
	/*! Unit of the written values (attribute "unit" of "Quantity"); empty: the quantity's unit. */
	std::string			m_valueUnit;
	/*! Combination in space; NUM_SPACE when unset. */
	space_type_t		m_spaceType;
	/*! Combination in time; NUM_TIME when unset. */
	time_type_t			m_timeType;
	/*! Element or side numbers the output covers, filled by the simulation model; not part
		of the project file.
	*/
	std::set<int>		m_objectIndexes;
	/*! The grid found by assignGrid(); null when not bound. */
	const OutputGrid *	m_gridRef;
};

} // namespace HYGRION

#endif // HYGRION_OutputFileH
