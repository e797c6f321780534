#ifndef HYGRION_OutputsH
#define HYGRION_OutputsH

#include <vector>

#include <KOR_Flag.h>
#include <KOR_IntPara.h>
#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include "HYGRION_OutputFile.h"
#include "HYGRION_OutputGrid.h"
#include "HYGRION_ParameterRefusal.h"

class TiXmlElement;

namespace HYGRION {

/*! The outputs section of a project: general output settings, the output grids and the
	output file definitions.

	XML form: the section "Outputs" with "KOR:Parameter" elements, the integer parameter in
	keyword form ("AsciiPrecision"), "KOR:Unit" named "TimeUnit", "KOR:Flag" named
	"BinaryFormat", and the lists "OutputGrids" and "OutputFiles".
*/
class Outputs {
public:
	/*! Physical reference values. */
	enum para_t {
		P_MAXIMUM_HYGRIC_RH,			///< Keyword: MaximumHygricRH		[%]	Maximum hygroscopic relative humidity (overhygroscopic moisture outputs).
		P_THERMAL_EXPANSION_TREF,		///< Keyword: ThermalExpansionTRef	[C]	Reference temperature of thermal expansion outputs.
		P_HYGRIC_EXPANSION_RH_REF,		///< Keyword: HygricExpansionRHRef	[%]	Reference relative humidity of hygric expansion outputs.
		NUM_P
	};

	/*! Integer settings. */
	enum intpara_t {
		IP_ASCII_PRECISION,				///< Keyword: AsciiPrecision	Number precision of text output files.
		NUM_IP
	};

	/*! No grids or definitions; MaximumHygricRH 95 %, AsciiPrecision -1, time unit "h",
		binary-format flag unset.
	*/
	Outputs();

	/*! Reads the "Outputs" element; lists are appended to. Throws KOR::Exception
		("[Outputs::readXML]"); errors of the XML layer (missing attributes, unreadable
		parameter values) pass through as std::runtime_error.
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends the section to 'parent'; nothing when the outputs equal the defaults.
		With 'complete' settings equal to their defaults are written too.
	*/
	void writeXML(TiXmlElement * parent, bool complete) const;

	/*! Checks the reference values and the output grids. Throws KOR::Exception
		("[Outputs::checkParameters]") carrying the first of refusals().
	*/
	void checkParameters() const;
	/*! What checkParameters() refuses: the first reference value out of its range, then every
		output grid that fails its check; empty when all pass.
	*/
	std::vector<ParameterRefusal> refusals() const;

	/*! Equal names of the definitions and of the grids (in order), equal flags, time units,
		parameters and integer parameter. Other members of definitions and grids are not compared.
	*/
	bool operator==(const Outputs & other) const;
	bool operator!=(const Outputs & other) const { return !operator==(other); }

	/*! Output grids in file order. */
	std::vector<OutputGrid>		m_grids;
	/*! Output file definitions in file order. */
	std::vector<OutputFile>		m_outputDefinitions;
	/*! Physical reference values. */
	KOR::Parameter				m_para[NUM_P];
	/*! Integer settings. */
	KOR::IntPara				m_intPara[NUM_IP];
	/*! Unit of the outputs' time points. */
	KOR::Unit					m_timeUnit;
	/*! Output files are written in binary form when on. */
	KOR::Flag					m_binaryFormat;
};

} // namespace HYGRION

#endif // HYGRION_OutputsH
