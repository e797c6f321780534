#ifndef HYGRION_InterfaceDataBaseH
#define HYGRION_InterfaceDataBaseH

namespace HYGRION {

/*! Root of the data records that an engineering interface hands its interface model: the
	numbers of its standard climate and generated boundary conditions. Records are made for
	one call into the interface model and deleted through this base by their caller; the
	models recover the concrete record by a dynamic down-cast.
*/
class InterfaceDataBase {
public:
	virtual ~InterfaceDataBase() = default;
};

} // namespace HYGRION

#endif // HYGRION_InterfaceDataBaseH
