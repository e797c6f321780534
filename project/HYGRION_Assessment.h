#ifndef HYGRION_AssessmentH
#define HYGRION_AssessmentH

#include <map>
#include <set>
#include <string>
#include <vector>

#include "HYGRION_OutputFile.h"

class TiXmlElement;

namespace HYGRION {

class Init;
class Outputs;

/*! The assessments a project asks for (moisture accumulation, mould growth, ice criteria,
	wood degradation) and, in the simulation model's copy of the project, the internal
	output files generated for them.

	XML form: the section "Assessments" with one child "AssessmentTypes" whose text is the
	keywords of the selected types joined by "," in ascending order.
*/
class Assessment {
public:
	/*! The assessments. */
	enum AssessmentType {
		MoistureAccumulation,			///< Keyword: MoistureAccumulation			Moisture Accumulation of the total construction
		MoistureAccumulationSingle,		///< Keyword: MoistureAccumulationSingle	Moisture Accumulation of each single layer
		MoldGrowth,						///< Keyword: MoldGrowth					Mold growth
		IceCriteriaDIN4108,				///< Keyword: IceCriteriaDIN4108			Ice criteria according DIN 4108-3 D
		WoodDegradation68800,			///< Keyword: WoodDegradation68800			Wood degradation test according DIN 68800
		WoodDegradationWTA6_8,			///< Keyword: WoodDegradationWTA6_8			Wood degradation test according WTA 6.8
		NUM_AssessmentType
	};

	/*! Where the output files of an assessment are placed in the construction. */
	enum AssignmentType {
		TotalConstruction,		///< Keyword: TotalConstruction		Assignment to total construction
		InnerSurface,			///< Keyword: InnerSurface			Assignment to inner surface
		OuterSurface,			///< Keyword: OuterSurface			Assignment to outer surface
		Layer1D,				///< Keyword: 1DLayer				Assignment to each separate 1D material layer
		NUM_AssignmentType		///< no assignment
	};

	/*! Name of the internal yearly output grid. */
	static const char * const INTERNAL_GRID_YEARLY;
	/*! Name of the internal hourly output grid. */
	static const char * const INTERNAL_GRID_HOURLY;
	/*! Start of the names of the per-layer output files; the layer index follows. */
	static const char * const LAYER_FILE_PREFIX;

	/*! Adds the types named in the "Assessments" element to the selection. Throws
		KOR::Exception ("[Assessment::readXML]"); types read before an error stay.
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends an empty comment and the "Assessments" element to 'parent'; nothing for an
		empty selection ('complete' changes nothing).
	*/
	void writeXML(TiXmlElement * parent, bool complete) const;

	/*! Throws KOR::Exception ("[Assessment::checkParameters]") when assessments are selected
		and the balance equations are not hygrothermal, or an output grid of 'outputs' has the
		reserved name INTERNAL_GRID_YEARLY.
	*/
	void checkParameters(const Init & init, const Outputs & outputs) const;

	/*! Appends the internal grids and output files of the selection to 'outputs' and
		records every generated file under its assessment. 'layerCount' is the number of
		one-dimensional material layers. Appends every time it is called.
	*/
	void generateOutputs(Outputs & outputs, int layerCount);

	/*! Where the files of an assessment are placed; NUM_AssignmentType for none. */
	static AssignmentType assignmentType(AssessmentType type);

	/*! True when generateOutputs() may create an output file of this name (the per-layer
		files for any number of layers).
	*/
	static bool isGeneratedFileName(const std::string & name);

	/*! The selected assessments. */
	std::set<AssessmentType>								m_assessmentTypes;
	/*! The output files generateOutputs() created, by assessment; not part of the file. */
	std::map<AssessmentType, std::vector<OutputFile> >		m_assessmentOutputFiles;
};

/*! Equal selections (the generated files are not compared). */
bool operator==(const Assessment & a, const Assessment & b);
inline bool operator!=(const Assessment & a, const Assessment & b) { return !(a == b); }

} // namespace HYGRION

#endif // HYGRION_AssessmentH
