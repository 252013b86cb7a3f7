/*
 * Pins down the class hierarchy of the interface headers: which types reach the common root, how
 * they derive from each other, which ids they carry and how queries and casts between them behave.
 * The structural part consists of static assertions, so a broken hierarchy stops the build before
 * a test can run. At run time, the tests of id spelling and uniqueness both draw on the list from
 * allIds(), with the exceptions kept in irregularIds(). A few small implementations make the
 * interfaces concrete enough to call. The test class itself holds no state between its functions.
 */
#include "devicedriverkit/IConciergeSession.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "interfaces/Interfaces.h"
#include "support/TestEnvironment.h"

#include <boost/make_shared.hpp>
#include <boost/pointer_cast.hpp>
#include <boost/shared_ptr.hpp>

#include <QHash>
#include <QSet>
#include <QVector>

#include <cstring>
#include <iterator>
#include <limits>
#include <set>
#include <type_traits>
#include <utility>

namespace {

// --- Structure of the hierarchy, checked by the compiler ---------------------

// True when every type reaches exactly one tq::IInterface part (the
// conversion is ambiguous when a diamond was built without virtual bases).
template <typename... T>
constexpr bool reachRootOnce = (std::is_convertible<T*, tq::IInterface*>::value && ...);

// A pointer does not convert to a base that occurs twice, so the trait turns false and the build
// stops. A class with two interface bases that each hold their own non-virtual root would fail
// here. The types must be complete, so their headers have to be included.
static_assert(reachRootOnce<tq::InterfaceStub, tq::IErrorState, tq::IPersistDestination,
                            tq::IStreamSource, tq::IPrimaryStreamProcessor, tq::IVideoTileReceiver,
                            tq::IImageProcessing, tq::IScalingSettings, tq::ISoundCaptureBuffer,
                            tq::ISharingAudioBlockReceiver, tq::ITqPEGParser, tq::ITqPEGScanDecoder,
                            tq::IIndexInfoReceiver, tq::IPlayerControl, tq::IStoryModeControl,
                            tq::IPlayerControlExtQt, tq::INodeDevice, tq::INodeConfigSession,
                            tq::INodeAlarmSession, tq::INodeIOCommands, tq::INodeLiveChannel,
                            tq::INodePlaybackChannel, tq::IRecordingDiskSession,
                            tq::IConciergeSession, tq::IMediaArchiveSession,
                            tq::IObjectTrackingSession, tq::IFormattingControlSession,
                            tq::INodeSimpleImageViewer, tq::INodeDriverComponent,
                            tq::IContinuousPTZControlSession, tq::IStepPTZControlSession,
                            tq::IClickWindowControl, tq::IRandomAccessIO, tq::IStorageObject,
                            tq::ISegmentPartRetrieval>,
              "an interface holds more than one root part");

// Types that stand outside the root, or beside it.
template <typename... T>
constexpr bool noneReachRoot = (!std::is_base_of<tq::IInterface, T>::value && ...);

// This uses is_base_of rather than the conversion, because it is also true for a private or
// ambiguous base; a root part cannot hide behind a failed conversion. Being outside the root does
// not mean having no id: tq::ITqPEGSourceWithIndex has one.
static_assert(noneReachRoot<tq::ItqmInterface, tq::ITqPEGSourceWithIndex, tq::ITqPEGIndexListener,
                            tq::IFormattingControl, ::IEventStorageStatusInterface,
                            tq::HTTPListener, tq::IRequest, tq::stream::ISink,
                            tq::stream::ISource>,
              "a base-less interface derives from the root");

// A base can be cast down to its derived class only when it is not virtual.
template <typename Base, typename Derived, typename = void>
struct CanCastDown : std::false_type {};
// Chosen when the downcast compiles. A static_cast from a virtual base is ill-formed, so
// substitution fails quietly and the false primary template is used. Nothing is run: declval only
// supplies a type for the expression.
template <typename Base, typename Derived>
struct CanCastDown<Base, Derived, std::void_t<decltype(static_cast<Derived*>(std::declval<Base*>()))>>
    : std::true_type {};

// The is_base_of part keeps unrelated types out, for which both traits are false. A base that
// occurs twice cannot be cast down either and would also count as virtual here, so the single root
// is checked separately by reachRootOnce.
template <typename Base, typename Derived>
constexpr bool isVirtualBase = std::is_base_of<Base, Derived>::value && !CanCastDown<Base, Derived>::value;
template <typename Base, typename Derived>
constexpr bool isPlainBase = std::is_base_of<Base, Derived>::value && CanCastDown<Base, Derived>::value;

// For the plain pairs a static_cast from base to derived compiles. Making one of these bases
// virtual would break such casts, and these lines report it first.
static_assert(isPlainBase<tq::IInterface, tq::InterfaceStub>, "stub derives plainly");
static_assert(isPlainBase<tq::IInterface, tq::IPersistDestination>, "persistence target derives plainly");
static_assert(isPlainBase<tq::IInterface, tq::ISettings>, "settings derive plainly");
static_assert(isPlainBase<tq::ISettings, tq::IScalingSettings>, "scaling settings derive plainly");
static_assert(isPlainBase<tq::INodeSession, tq::INodeConfigSession>, "config session derives plainly");
static_assert(isPlainBase<tq::HasProperties, tq::INodeConfigSession>, "config session derives plainly");
static_assert(isPlainBase<tq::IContextSwitch, tq::INodeConfigSession>, "config session derives plainly");
static_assert(isPlainBase<tq::IAlarmSession, tq::INodeAlarmSession>, "alarm session derives plainly");
// The next three lines form one chain: root, error state, stream processor, video receiver. With
// each link virtual, a class that joins several stream interfaces still has one root and one error
// state. The price is that going down the chain takes a dynamic_cast.
static_assert(isVirtualBase<tq::IInterface, tq::IErrorState>, "root is a virtual base");
static_assert(isVirtualBase<tq::IErrorState, tq::IStreamProcessor>, "error state is a virtual base");
static_assert(isVirtualBase<tq::IStreamProcessor, tq::IVideoReceiver>, "processor is a virtual base");
static_assert(isVirtualBase<tq::IChannel, tq::INodeLiveChannel>, "channel is a virtual base");
static_assert(isVirtualBase<tq::IFormattingControl, tq::IFormattingControlSession>,
              "formatting control is a virtual base");
static_assert(isVirtualBase<::tqmEventStorageStatusInterface, tq::IStorageObject>,
              "low-level storage status is a virtual base");

// Objects may be deleted through a pointer to the first two. For tq::IFormattingControl the
// opposite is asserted: deleting a derived object through it would be undefined behaviour, so its
// owner has to hold another type.
static_assert(std::has_virtual_destructor<tq::HTTPListener>::value
                  && std::has_virtual_destructor<tq::ItqmInterface>::value
                  && !std::has_virtual_destructor<tq::IFormattingControl>::value,
              "destructors");

// --- Ids ----------------------------------------------------------------------

struct IdEntry
{
    // The class name exactly as spelled in the list, namespace included; it also names the test
    // row and the failure message.
    const char* className;
    const char* id;
};

// The # operator takes the argument as text, so each type must be written with its tq:: prefix.
// Without it the name would no longer match the id, even if the code still compiled.
#define ORVANE_ID_OF(T) IdEntry{#T, T::ID()}

// Every interface that carries an id of its own.
QVector<IdEntry> allIds()
{
    // Kept by hand: a new interface with an id has to be added here, since no test notices a
    // missing entry. The order does not matter, but a type listed twice fails idsAreUnique().
    return {
        ORVANE_ID_OF(tq::IInterface), ORVANE_ID_OF(tq::IErrorState), ORVANE_ID_OF(tq::ItqmInterface),
        ORVANE_ID_OF(tq::IPersistDestination),
        ORVANE_ID_OF(tq::IStreamProcessor), ORVANE_ID_OF(tq::IStreamSource),
        ORVANE_ID_OF(tq::IStreamProcessingControl), ORVANE_ID_OF(tq::IPrimaryStreamProcessor),
        ORVANE_ID_OF(tq::IDeferVideoOutputDecider), ORVANE_ID_OF(tq::IStreamPosInfoProvider),
        ORVANE_ID_OF(tq::IFrameInfoProvider), ORVANE_ID_OF(tq::ICanUseFrameInfoUpdates),
        ORVANE_ID_OF(tq::IChannel), ORVANE_ID_OF(tq::IChannelCapabilities),
        ORVANE_ID_OF(tq::IChannelCapabilitiesExtQt), ORVANE_ID_OF(tq::ILiveStreaming),
        ORVANE_ID_OF(tq::IVideoReceiver), ORVANE_ID_OF(tq::ISendsVideo),
        ORVANE_ID_OF(tq::IVideoTileReceiver), ORVANE_ID_OF(tq::ISendsVideoTiles),
        ORVANE_ID_OF(tq::IImageProcessing), ORVANE_ID_OF(tq::IImagePostProcControlSimple),
        ORVANE_ID_OF(tq::IImageModeProviderExtQt), ORVANE_ID_OF(tq::ISettings),
        ORVANE_ID_OF(tq::IScalingSettings),
        ORVANE_ID_OF(tq::IAudioOutFormats), ORVANE_ID_OF(tq::ISendsAudio),
        ORVANE_ID_OF(tq::ISendsAudioBlocksBySharing), ORVANE_ID_OF(tq::IAudioInFormats),
        ORVANE_ID_OF(tq::IAudioReceiver), ORVANE_ID_OF(tq::ISharingAudioBlockReceiver),
        ORVANE_ID_OF(tq::ISoundCaptureBuffer), ORVANE_ID_OF(tq::ISoundCaptureDevice),
        ORVANE_ID_OF(tq::IAudioOut), ORVANE_ID_OF(tq::IAudioOutControl),
        ORVANE_ID_OF(tq::ITqPEGParser), ORVANE_ID_OF(tq::ITqPEGScanDecoder),
        ORVANE_ID_OF(tq::ITqPEGFrameReceiver), ORVANE_ID_OF(tq::ISendsUndecodedTqPEGFrames),
        ORVANE_ID_OF(tq::ITQAlarmCounterUpdateReceiver), ORVANE_ID_OF(tq::ISendsTQAlarmCounterUpdates),
        ORVANE_ID_OF(tq::ITQFHeaderUpdateReceiver), ORVANE_ID_OF(tq::ISendsTQFHeaderUpdates),
        ORVANE_ID_OF(tq::IJsonHeaderUpdateReceiver), ORVANE_ID_OF(tq::ISendsJsonHeaderUpdates),
        ORVANE_ID_OF(tq::ITQStreamHeaderReceiver), ORVANE_ID_OF(tq::ISendsTQStreamHeaders),
        ORVANE_ID_OF(tq::IV7IMGHeaderUpdateReceiver), ORVANE_ID_OF(tq::ISupportsTqPEGFullFrameGathering),
        ORVANE_ID_OF(tq::ISupportsResync), ORVANE_ID_OF(tq::ISendsIndexInfo),
        ORVANE_ID_OF(tq::IIndexInfoReceiver), ORVANE_ID_OF(tq::ITqPEGSourceWithIndex),
        ORVANE_ID_OF(tq::IPlayerModeControl), ORVANE_ID_OF(tq::ISupportsPositioning),
        ORVANE_ID_OF(tq::IPlayerControl), ORVANE_ID_OF(tq::IStoryModeControl),
        ORVANE_ID_OF(tq::IPlayerModeControlExtQt), ORVANE_ID_OF(tq::IPlayerControlExtQt),
        ORVANE_ID_OF(tq::IStoryModeControlExtQt),
        ORVANE_ID_OF(tq::INodeSession), ORVANE_ID_OF(tq::IRequiresAsyncActivation),
        ORVANE_ID_OF(tq::INodeDeviceError), ORVANE_ID_OF(tq::INodeDevice),
        ORVANE_ID_OF(tq::IContextSwitch), ORVANE_ID_OF(tq::INodeConfigSession),
        ORVANE_ID_OF(tq::INodeAlarmSession), ORVANE_ID_OF(tq::IAlarmSession),
        ORVANE_ID_OF(tq::INodeIOCommands), ORVANE_ID_OF(tq::INodeLiveChannel),
        ORVANE_ID_OF(tq::INodePlaybackChannel), ORVANE_ID_OF(tq::IRecordingDiskSession),
        ORVANE_ID_OF(tq::IConciergeSession), ORVANE_ID_OF(tq::IMediaArchiveSession),
        ORVANE_ID_OF(tq::IObjectTrackingSession), ORVANE_ID_OF(tq::IFormattingControl),
        ORVANE_ID_OF(tq::IFormattingControlSession), ORVANE_ID_OF(tq::INodeSimpleImageViewer),
        ORVANE_ID_OF(tq::IHttpError), ORVANE_ID_OF(tq::IQtObject), ORVANE_ID_OF(tq::IQtWidget),
        ORVANE_ID_OF(tq::IComponent), ORVANE_ID_OF(tq::ICanBeLocalized),
        ORVANE_ID_OF(tq::INodeDriverComponent), ORVANE_ID_OF(tq::ISupportsReboot),
        ORVANE_ID_OF(tq::IConfigTransfer),
        ORVANE_ID_OF(tq::ICameraMounting), ORVANE_ID_OF(tq::IContinuousPTZControl),
        ORVANE_ID_OF(tq::IContinuousPTZControlSession), ORVANE_ID_OF(tq::IPTZConfiguration),
        ORVANE_ID_OF(tq::IStepPTZControlSession), ORVANE_ID_OF(tq::IContinuousPTZControlSimple),
        ORVANE_ID_OF(tq::IStepPTZControlSimple), ORVANE_ID_OF(tq::IPTZControlSimple),
        ORVANE_ID_OF(tq::IClickWindowControl),
        ORVANE_ID_OF(tq::ISegmentSearchable), ORVANE_ID_OF(tq::ISegmentLocatorInterface),
        ORVANE_ID_OF(tq::ISegmentLocatorControlInterface), ORVANE_ID_OF(tq::ISegmentPartRetrieval),
    };
}

#undef ORVANE_ID_OF

// The ids that do not follow the "tq::" + class name form.
const QHash<QByteArray, QByteArray>& irregularIds()
{
    // Keyed by class name. A class not found here is expected to have its qualified name as its
    // id. The table is built on the first call and then shared, so a reference can be returned.
    static const QHash<QByteArray, QByteArray> ids = {
        {"tq::IContextSwitch", "IConfigSwitch"},
        {"tq::INodeDevice", "INodeDevice"},
        {"tq::IRecordingDiskSession", "IRecordingDiskSession"},
        {"tq::ISupportsReboot", "ISupportsReboot"},
    };
    return ids;
}

// The fallback for types in which no ID can be named.
template <typename T, typename = void>
struct HasIdMember : std::false_type {};
// Taking the address is ill-formed when T has no ID, and also when T inherits different ones from
// several bases, so both cases end in the false template above.
template <typename T>
struct HasIdMember<T, std::void_t<decltype(&T::ID)>> : std::true_type {};

// Whether T declares an id itself rather than only inheriting the root's.
template <typename T>
bool declaresOwnId()
{
    // The discarded branches are not compiled, so types without ID can be passed. Below the root,
    // an inherited ID is the same function as the root's and the addresses are equal. The
    // comparison is with the root alone: an ID inherited from an interface in between would count
    // as declared. Outside the root, a visible ID is enough.
    if constexpr (!HasIdMember<T>::value)
        return false;
    else if constexpr (std::is_base_of<tq::IInterface, T>::value && !std::is_same<T, tq::IInterface>::value)
        return &T::ID != &tq::IInterface::ID;
    else
        return true;
}

// --- Test implementations ------------------------------------------------------

// Records what reaches the set overload of the error state.
class ErrorStateRecorder : public virtual tq::IErrorState
{
public:
    using tq::IErrorState::setErrorState;

    std::set<tq::ECauseOfDefect> errorState() const override { return m_causes; }
    // Overriding this overload hides the one for a single cause, which the using declaration
    // brings back; without it a call such as recorder.setErrorState(cause) would not compile.
    void setErrorState(std::set<tq::ECauseOfDefect> causes) override
    {
        // Counted apart from the causes, so that a test can tell one call from two that hand over
        // the same set.
        ++m_setCalls;
        m_causes = causes;
    }

    int setCalls() const { return m_setCalls; }

private:
    // The set of the latest call, not a union of all calls.
    std::set<tq::ECauseOfDefect> m_causes;
    int m_setCalls = 0;
};

// A video element that is both source and receiver, so it reaches the error
// state and the root along several paths.
class VideoSourceElement : public tq::IStreamSource, public tq::IVideoReceiver, public ErrorStateRecorder
{
};

// Answers one further id in the non-const query, as implementations do.
class ExtraIdAnswerer : public tq::InterfaceStub
{
public:
    // Differs from the root's id, so an answer to it can only come from the override below.
    static const char* extraId() { return "orvane::Extra"; }

    // Checks its own id first and leaves the rest to the stub. Null has to be excluded before
    // strcmp(), which must not be given a null pointer; it then goes on to the stub as well.
    void* getInterface(const char* id) override
    {
        if (id && std::strcmp(id, extraId()) == 0)
            return &m_marker;
        return tq::InterfaceStub::getInterface(id);
    }

    // Only its address matters: it lets the test recognise the answer of this very object.
    int m_marker = 0;
};

class NetworkStateRecorder : public tq::HTTPListener
{
public:
    // Calls the default version first, so that it is run too, and then notes the state.
    void networkState(ENetworkState state) override
    {
        tq::HTTPListener::networkState(state);
        m_states.append(state);
    }

    // In the order of arrival, repeated states included.
    QVector<ENetworkState> m_states;
};

} // namespace

// Needed to use the enumeration as a column type of a test table. It must stand in the global
// namespace and before the code that uses the type in addColumn() or QFETCH.
Q_DECLARE_METATYPE(tq::ECauseOfDefect)

class TestInterfaceModel : public QObject
{
    Q_OBJECT

private slots:
    void rootQuery_data();
    void rootQuery();
    void rootQueryWithTheIdItself();
    void constQueryReachesTheOverride();
    void copiedStubAnswersWithItsOwnPart();

    void idFollowsClassName_data();
    void idFollowsClassName();
    void idsAreUnique();
    void classesWithoutId_data();
    void classesWithoutId();

    void singleCauseReachesSetOverload_data();
    void singleCauseReachesSetOverload();
    void noHeaderIsOneConstant();

    void sharedBasesExistOnce();
    void narrowingSharedPointers();

    void mathAbs_data();
    void mathAbs();
    void httpErrorNames();
    void httpListenerDefaults();
};

void TestInterfaceModel::rootQuery_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<bool>("answers");

    // The only row with an answer. The others differ in case, length or prefix, so a comparison
    // that ignores case or looks only at the first characters would be caught.
    QTest::newRow("root id") << QByteArray("tq::IInterface") << true;
    QTest::newRow("other letter case") << QByteArray("tq::iinterface") << false;
    QTest::newRow("trailing blank") << QByteArray("tq::IInterface ") << false;
    // A comparison limited to the length of the root's id would accept this one and the trailing
    // blank.
    QTest::newRow("further characters") << QByteArray("tq::IInterface2") << false;
    QTest::newRow("shorter") << QByteArray("tq::IInterfac") << false;
    QTest::newRow("without namespace") << QByteArray("IInterface") << false;
    QTest::newRow("empty") << QByteArray("") << false;
    // The stub knows the root only, so both names of the context switch, the class name and the
    // id, must give null.
    QTest::newRow("context switch by class name") << QByteArray("tq::IContextSwitch") << false;
    QTest::newRow("context switch id") << QByteArray("IConfigSwitch") << false;
    QTest::newRow("another interface") << QByteArray("tq::IErrorState") << false;
}

void TestInterfaceModel::rootQuery()
{
    QFETCH(QByteArray, id);
    QFETCH(bool, answers);

    // The id is a copy of its own, never the address of the root's text.
    QVERIFY(id.constData() != tq::IInterface::ID());

    tq::InterfaceStub stub;
    tq::IInterface& root = stub;
    const tq::IInterface& constRoot = stub;
    // Converted to the root type before it becomes a void pointer. A void pointer carries no type,
    // so it must hold the address of the root part, which in general need not be the start of the
    // object.
    void* expected = answers ? static_cast<tq::IInterface*>(&stub) : nullptr;

    // The same query by three routes: on the stub itself, through the root, and through a const
    // root, which selects the const overload.
    QCOMPARE(stub.getInterface(id.constData()), expected);
    QCOMPARE(root.getInterface(id.constData()), expected);
    QCOMPARE(constRoot.getInterface(id.constData()), static_cast<const void*>(expected));
}

void TestInterfaceModel::rootQueryWithTheIdItself()
{
    tq::InterfaceStub stub;
    const tq::InterfaceStub& constStub = stub;

    // Here the very pointer returned by ID() is passed, whereas rootQuery() passes copies of the
    // text.
    QCOMPARE(stub.getInterface(tq::IInterface::ID()), static_cast<void*>(static_cast<tq::IInterface*>(&stub)));
    QCOMPARE(constStub.getInterface(tq::IInterface::ID()),
             static_cast<const void*>(static_cast<const tq::IInterface*>(&stub)));
    // Null is a permitted argument and matches nothing.
    QCOMPARE(stub.getInterface(nullptr), static_cast<void*>(nullptr));
}

void TestInterfaceModel::constQueryReachesTheOverride()
{
    ExtraIdAnswerer answerer;
    // The class overrides only the non-const query, and that declaration hides the const overload
    // in the class itself. The call therefore goes through the root, where the const version must
    // still arrive at the override.
    const tq::IInterface& constRoot = answerer;

    QCOMPARE(constRoot.getInterface(ExtraIdAnswerer::extraId()), static_cast<const void*>(&answerer.m_marker));
    QCOMPARE(constRoot.getInterface(tq::IInterface::ID()),
             static_cast<const void*>(static_cast<const tq::IInterface*>(&answerer)));
    // An id that neither the override nor the stub knows gives null.
    QCOMPARE(constRoot.getInterface("orvane::Other"), static_cast<const void*>(nullptr));
}

// A copy must answer with the address of its own root part. If the stub kept a pointer to itself
// and copied it along, the copy would hand out the original, which may be gone by then.
// Construction and assignment are checked separately, as they are different functions.
void TestInterfaceModel::copiedStubAnswersWithItsOwnPart()
{
    tq::InterfaceStub original;
    tq::InterfaceStub copy(original);
    tq::InterfaceStub assigned;
    assigned = original;

    QCOMPARE(copy.getInterface(tq::IInterface::ID()), static_cast<void*>(static_cast<tq::IInterface*>(&copy)));
    QCOMPARE(assigned.getInterface(tq::IInterface::ID()),
             static_cast<void*>(static_cast<tq::IInterface*>(&assigned)));
}

void TestInterfaceModel::idFollowsClassName_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QByteArray>("expected");

    for (const IdEntry& entry : allIds()) {
        const QByteArray className(entry.className);
        // The second argument of value() is the default, so a regular class expects its own name:
        // tq::IErrorState gives "tq::IErrorState", while tq::IContextSwitch gives "IConfigSwitch".
        QTest::newRow(entry.className) << QByteArray(entry.id) << irregularIds().value(className, className);
    }
}

void TestInterfaceModel::idFollowsClassName()
{
    QFETCH(QByteArray, id);
    QFETCH(QByteArray, expected);
    QCOMPARE(id, expected);
}

void TestInterfaceModel::idsAreUnique()
{
    const QVector<IdEntry> entries = allIds();
    QSet<QByteArray> seen;
    // Stops at the second holder of an id and reports its class name. Two interfaces with one id
    // would make a query by id ambiguous.
    for (const IdEntry& entry : entries) {
        const QByteArray id(entry.id);
        QVERIFY2(!seen.contains(id), entry.className);
        seen.insert(id);
    }
    QCOMPARE(seen.size(), entries.size());

    // The context switch is known by its earlier name only.
    QVERIFY(!seen.contains("tq::IContextSwitch"));
    // The entry in irregularIds() depends on this spelling, as does any caller that asks for the
    // interface by text.
    QVERIFY(seen.contains("IConfigSwitch"));

    QVERIFY(QByteArray(tq::IVideoReceiver::ID()) != QByteArray(tq::IAudioOutFormats::ID()));
    QVERIFY(QByteArray(tq::IPlayerModeControlExtQt::ID()) != QByteArray(tq::IPlayerControlExtQt::ID()));
}

void TestInterfaceModel::classesWithoutId_data()
{
    // One column is enough, as each row must be false. A type cannot be stored in a table, so
    // declaresOwnId() is evaluated while the table is being built and only its result is passed
    // on.
    QTest::addColumn<bool>("declaresId");

    // The stub does inherit ID from the root, yet counts as having none of its own, because both
    // names lead to the same function.
    QTest::newRow("tq::InterfaceStub") << declaresOwnId<tq::InterfaceStub>();
    QTest::newRow("tq::EventIterator") << declaresOwnId<tq::EventIterator>();
    QTest::newRow("tq::IEventListener") << declaresOwnId<tq::IEventListener>();
    QTest::newRow("tq::IEventConsumer") << declaresOwnId<tq::IEventConsumer>();
    QTest::newRow("tq::IEventProducer") << declaresOwnId<tq::IEventProducer>();
    QTest::newRow("tq::IEventRetrievalInterface") << declaresOwnId<tq::IEventRetrievalInterface>();
    QTest::newRow("tq::IStorageObject") << declaresOwnId<tq::IStorageObject>();
    QTest::newRow("IEventStorageStatusInterface") << declaresOwnId<::IEventStorageStatusInterface>();
    QTest::newRow("tq::ICertificateTransfer") << declaresOwnId<tq::ICertificateTransfer>();
    QTest::newRow("tq::IPtzControllerAdapter") << declaresOwnId<tq::IPtzControllerAdapter>();
    QTest::newRow("tq::ISegmentSearch") << declaresOwnId<tq::ISegmentSearch>();
    QTest::newRow("tq::ISettingsOwner") << declaresOwnId<tq::ISettingsOwner>();
    QTest::newRow("tq::ISupportsNonBlockingIOInterface") << declaresOwnId<tq::ISupportsNonBlockingIOInterface>();
    QTest::newRow("tq::IIOInterface") << declaresOwnId<tq::IIOInterface>();
    QTest::newRow("tq::IRandomAccessIO") << declaresOwnId<tq::IRandomAccessIO>();
    QTest::newRow("tq::ITqPEGIndexListener") << declaresOwnId<tq::ITqPEGIndexListener>();
    QTest::newRow("tq::HTTPListener") << declaresOwnId<tq::HTTPListener>();
    QTest::newRow("tq::IRequest") << declaresOwnId<tq::IRequest>();
    QTest::newRow("tq::stream::ISink") << declaresOwnId<tq::stream::ISink>();
    QTest::newRow("tq::stream::ISource") << declaresOwnId<tq::stream::ISource>();
}

void TestInterfaceModel::classesWithoutId()
{
    QFETCH(bool, declaresId);
    QVERIFY(!declaresId);
}

void TestInterfaceModel::singleCauseReachesSetOverload_data()
{
    QTest::addColumn<tq::ECauseOfDefect>("cause");

    QTest::newRow("unknown") << tq::eDefectUnknown;
    QTest::newRow("connection lost") << tq::eDefectConnectionLost;
    QTest::newRow("out of resources") << tq::eDefectOutOfResources;
}

void TestInterfaceModel::singleCauseReachesSetOverload()
{
    QFETCH(tq::ECauseOfDefect, cause);

    // Called through the interface: the overload must reach the override.
    ErrorStateRecorder recorder;
    tq::IErrorState& errorState = recorder;
    // The overload for one cause has to wrap it in a set and call the virtual overload, so an
    // implementation needs to override only the latter.
    errorState.setErrorState(cause);

    QCOMPARE(recorder.setCalls(), 1);
    const std::set<tq::ECauseOfDefect> recorded = recorder.errorState();
    QCOMPARE(recorded.size(), std::size_t(1));
    QCOMPARE(*recorded.begin(), cause);

    // A second cause replaces the first: each call hands over a fresh set.
    const tq::ECauseOfDefect other = cause == tq::eDefectDecoding ? tq::eDefectUnknown : tq::eDefectDecoding;
    // The second cause is chosen to differ from the first, or the result would prove nothing. For
    // eDefectUnknown it is eDefectDecoding: a merged set would then hold two causes, a replaced
    // one holds just eDefectDecoding.
    recorder.setErrorState(other);
    QCOMPARE(recorder.setCalls(), 2);
    QCOMPARE(recorder.errorState(), std::set<tq::ECauseOfDefect>{other});
}

void TestInterfaceModel::noHeaderIsOneConstant()
{
    const qint64& first = tq::IIndexInfoReceiver::no_header();
    const qint64& second = tq::IIndexInfoReceiver::no_header();

    // Compares addresses, not values: both calls must refer to one object, so a reference to it
    // stays valid and can be compared by address.
    QCOMPARE(&first, &second);
    QCOMPARE(first, qint64(-1));
}

void TestInterfaceModel::sharedBasesExistOnce()
{
    VideoSourceElement element;
    tq::IStreamSource* asSource = &element;
    tq::IVideoReceiver* asReceiver = &element;

    // Both pointers start from different parts of one object. Without virtual bases each part
    // would bring its own root, and the two results would differ.
    tq::IInterface* rootViaSource = dynamic_cast<tq::IInterface*>(asSource);
    tq::IInterface* rootViaReceiver = dynamic_cast<tq::IInterface*>(asReceiver);
    QVERIFY(rootViaSource);
    QCOMPARE(rootViaSource, rootViaReceiver);
    // A third way to the root, by way of the stream processor, which must end at the same part.
    QCOMPARE(rootViaSource, static_cast<tq::IInterface*>(static_cast<tq::IStreamProcessor*>(asSource)));

    // Plain implicit conversions, which also show that the error state is unambiguous from either
    // side.
    tq::IErrorState* stateViaSource = asSource;
    tq::IErrorState* stateViaReceiver = asReceiver;
    QCOMPARE(stateViaSource, stateViaReceiver);

    // Both paths answer the root query with the same part.
    QCOMPARE(asSource->getInterface(tq::IInterface::ID()), asReceiver->getInterface(tq::IInterface::ID()));
    // The query by id and the cast must agree on the address, since callers turn the void pointer
    // back into a root pointer.
    QCOMPARE(asSource->getInterface(tq::IInterface::ID()), static_cast<void*>(rootViaSource));

    // State set along one path is seen along the other.
    asSource->setErrorState(tq::eDefectStreamCorrupted);
    // The one ErrorStateRecorder part overrides the functions of the shared virtual base, so it
    // serves the receiver as well, although tq::IVideoReceiver knows nothing of it.
    QCOMPARE(asReceiver->errorState(), std::set<tq::ECauseOfDefect>{tq::eDefectStreamCorrupted});
}

void TestInterfaceModel::narrowingSharedPointers()
{
    const boost::shared_ptr<tq::IStreamSource> source = boost::make_shared<VideoSourceElement>();
    // Taken as a baseline, so the checks below count only the owners added here.
    const long owners = source.use_count();

    // The cast goes sideways, from one base to another base of the same object, which needs the
    // run-time type. The result shares ownership instead of starting a second count.
    const boost::shared_ptr<tq::IVideoReceiver> receiver = boost::dynamic_pointer_cast<tq::IVideoReceiver>(source);
    QVERIFY(receiver);
    // A dynamic_cast to void pointer gives the start of the complete object. The two interface
    // pointers themselves may differ, as they point to different parts.
    QCOMPARE(dynamic_cast<void*>(receiver.get()), dynamic_cast<void*>(source.get()));
    QCOMPARE(source.use_count(), owners + 1);

    // The element implements none of these three, so each cast yields an empty pointer, which owns
    // nothing and leaves the count at one more than the baseline.
    QVERIFY(!boost::dynamic_pointer_cast<tq::IAudioReceiver>(source));
    QVERIFY(!boost::dynamic_pointer_cast<tq::IIndexInfoReceiver>(source));
    QVERIFY(!boost::dynamic_pointer_cast<tq::INodeConfigSession>(source));
    QCOMPARE(source.use_count(), owners + 1);

    const boost::shared_ptr<tq::IInterface> stub = boost::make_shared<tq::InterfaceStub>();
    // The stub has the root but no error state; the cast back to its real type succeeds.
    QVERIFY(!boost::dynamic_pointer_cast<tq::IErrorState>(stub));
    QVERIFY(boost::dynamic_pointer_cast<tq::InterfaceStub>(stub));

    // Casting an empty pointer is allowed and gives an empty pointer again.
    const boost::shared_ptr<tq::IInterface> empty;
    QVERIFY(!boost::dynamic_pointer_cast<tq::InterfaceStub>(empty));
}

void TestInterfaceModel::mathAbs_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("zero") << qint64(0) << qint64(0);
    QTest::newRow("positive") << qint64(7) << qint64(7);
    QTest::newRow("negative") << qint64(-7) << qint64(7);
    // Does not fit into 32 bits, so an implementation that went through int would return a wrong
    // value here.
    QTest::newRow("beyond 32 bits") << qint64(-5000000000LL) << qint64(5000000000LL);
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << std::numeric_limits<qint64>::max();
    // The smallest value plus one is -9223372036854775807, whose magnitude is exactly the largest
    // value. The smallest value itself has no row, because its magnitude does not fit into a
    // qint64.
    QTest::newRow("smallest but one") << std::numeric_limits<qint64>::min() + 1 << std::numeric_limits<qint64>::max();
}

void TestInterfaceModel::mathAbs()
{
    QFETCH(qint64, value);
    QFETCH(qint64, expected);
    QCOMPARE(tq::math::abs(value), expected);
}

void TestInterfaceModel::httpErrorNames()
{
    // A name added to or removed from the table has to be followed here, in the size of the set
    // below and in the indexes checked at the end.
    QCOMPARE(std::size(tq::kHttpErrorNames), std::size_t(45));

    QSet<QByteArray> names;
    for (const char* name : tq::kHttpErrorNames) {
        // An array with a fixed size and too few texts would end in null pointers, so this is
        // checked before the name is read.
        QVERIFY(name);
        QVERIFY2(QByteArray(name).startsWith("eHttp"), name);
        names.insert(name);
    }
    // A set drops duplicates, so 45 entries mean 45 different names.
    QCOMPARE(names.size(), 45);

    // The order is that of the codes; check its ends and a group boundary.
    QCOMPARE(QByteArray(tq::kHttpErrorNames[0]), QByteArray("eHttpNoError"));
    // The entries 0 to 13 come before the HTTP status names, which start with eHttpContinue at 14.
    // An index is therefore a position in the table and not the status number. A name inserted in
    // the first group would shift the second and fail here.
    QCOMPARE(QByteArray(tq::kHttpErrorNames[13]), QByteArray("eHttpParseCameraBufferFailed"));
    QCOMPARE(QByteArray(tq::kHttpErrorNames[14]), QByteArray("eHttpContinue"));
    QCOMPARE(QByteArray(tq::kHttpErrorNames[44]), QByteArray("eHttpHTTPVersionNotSupported"));
}

void TestInterfaceModel::httpListenerDefaults()
{
    NetworkStateRecorder recorder;
    tq::HTTPListener& listener = recorder;

    // The notifications do nothing unless overridden.
    listener.bytesAvailable(10, nullptr);
    // The recorder does not override these two, so the default versions run, and they must cope
    // with a null second argument.
    listener.bytesSend(10, nullptr);
    // The defaults must not reach networkState() by a detour either.
    QCOMPARE(recorder.m_states.size(), 0);

    listener.networkState(tq::HTTPListener::eNetworkDown);
    listener.networkState(tq::HTTPListener::eNetworkUp);
    const QVector<tq::HTTPListener::ENetworkState> expected = {tq::HTTPListener::eNetworkDown,
                                                                tq::HTTPListener::eNetworkUp};
    // Both states arrive once each and in the order in which they were sent.
    QCOMPARE(recorder.m_states, expected);
}

ORVANE_TEST_MAIN(TestInterfaceModel)
#include "tst_interfacemodel.moc"
