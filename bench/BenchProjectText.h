#ifndef BenchProjectTextH
#define BenchProjectTextH

#include <string>

/*! Pieces of the project files that the benchmarks write for HygrionSolver. */
namespace bench {

/*! An output file of the quantity in the unit, with its time and space types, on the output
	grid "g".
*/
inline std::string outputFile(const std::string & name, const std::string & quantity, const std::string & unit,
							  const std::string & time, const std::string & space)
{
	return "\t\t\t<OutputFile name=\"" + name + "\">\n\t\t\t\t<Quantity unit=\"" + unit + "\">" + quantity
		   + "</Quantity>\n\t\t\t\t<TimeType>" + time + "</TimeType>\n\t\t\t\t<SpaceType>" + space
		   + "</SpaceType>\n\t\t\t\t<OutputGrid>g</OutputGrid>\n\t\t\t</OutputFile>\n";
}

/*! An assignment of the reference to the location over the range ("x1 y1 x2 y2"). */
inline std::string assignment(const std::string & type, const std::string & location, const std::string & reference,
							  const std::string & range)
{
	return "\t\t<Assignment type=\"" + type + "\" location=\"" + location + "\">\n\t\t\t<Reference>" + reference
		   + "</Reference>\n\t\t\t<Range>" + range + "</Range>\n\t\t</Assignment>\n";
}

/*! The conditions of a face under water: the interface "Water" with a water contact at a
	pressure head of 0 m and 20 C.
*/
inline std::string waterContactConditions() {
	return "\t<Conditions>\n"
		   "\t\t<Interfaces>\n\t\t\t<Interface name=\"Water\" type=\"Detailed\">\n"
		   "\t\t\t\t<BCReference>Water</BCReference>\n\t\t\t</Interface>\n\t\t</Interfaces>\n"
		   "\t\t<BoundaryConditions>\n"
		   "\t\t\t<BoundaryCondition name=\"Water\" type=\"WaterContact\" kind=\"SurfaceValue\">\n"
		   "\t\t\t\t<CCReference type=\"PressureHead\">0 m</CCReference>\n"
		   "\t\t\t\t<CCReference type=\"Temperature\">20 C</CCReference>\n"
		   "\t\t\t</BoundaryCondition>\n\t\t</BoundaryConditions>\n"
		   "\t</Conditions>\n";
}

} // namespace bench

#endif // BenchProjectTextH
