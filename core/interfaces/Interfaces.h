#pragma once

// All interfaces of the libraries' interface model, for units that use many.

#include "core/interfaces/IInterface.h"
#include "core/interfaces/IPersistDestination.h"

// Roots of the model
#include "core/interfaces/InterfaceStub.h"
#include "core/interfaces/IErrorState.h"
#include "core/interfaces/ItqmInterface.h"

// Low-level object library
#include "core/interfaces/tqmInterface.h"
#include "core/interfaces/tqmEventStorageStatusInterface.h"
#include "core/interfaces/tqmEventRetrievalInterface.h"

// Stream processing
#include "core/interfaces/IStreamProcessor.h"
#include "core/interfaces/IStreamSource.h"
#include "core/interfaces/IStreamProcessingControl.h"
#include "core/interfaces/IPrimaryStreamProcessor.h"
#include "core/interfaces/IDeferVideoOutputDecider.h"
#include "core/interfaces/IStreamPosInfoProvider.h"
#include "core/interfaces/IFrameInfoProvider.h"
#include "core/interfaces/ICanUseFrameInfoUpdates.h"
#include "core/interfaces/IChannel.h"
#include "core/interfaces/IChannelCapabilities.h"
#include "core/interfaces/IChannelCapabilitiesExtQt.h"
#include "core/interfaces/ILiveStreaming.h"

// Video and image processing
#include "core/interfaces/IVideoReceiver.h"
#include "core/interfaces/ISendsVideo.h"
#include "core/interfaces/IVideoTileReceiver.h"
#include "core/interfaces/ISendsVideoTiles.h"
#include "core/interfaces/IImageProcessing.h"
#include "core/interfaces/IImagePostProcControlSimple.h"
#include "core/interfaces/IImageModeProviderExtQt.h"
#include "core/interfaces/ISettingsOwner.h"
#include "core/interfaces/ISettings.h"
#include "core/interfaces/IScalingSettings.h"

// Audio
#include "core/interfaces/IAudioOutFormats.h"
#include "core/interfaces/ISendsAudio.h"
#include "core/interfaces/ISendsAudioBlocksBySharing.h"
#include "core/interfaces/IAudioInFormats.h"
#include "core/interfaces/IAudioReceiver.h"
#include "core/interfaces/ISharingAudioBlockReceiver.h"
#include "core/interfaces/ISoundCaptureBuffer.h"
#include "core/interfaces/ISoundCaptureDevice.h"
#include "core/interfaces/IAudioOut.h"
#include "core/interfaces/IAudioOutControl.h"

// TqPEG stream
#include "core/interfaces/ITqPEGParser.h"
#include "core/interfaces/ITqPEGScanDecoder.h"
#include "core/interfaces/ITqPEGFrameReceiver.h"
#include "core/interfaces/ISendsUndecodedTqPEGFrames.h"
#include "core/interfaces/ITQAlarmCounterUpdateReceiver.h"
#include "core/interfaces/ISendsTQAlarmCounterUpdates.h"
#include "core/interfaces/ITQFHeaderUpdateReceiver.h"
#include "core/interfaces/ISendsTQFHeaderUpdates.h"
#include "core/interfaces/IJsonHeaderUpdateReceiver.h"
#include "core/interfaces/ISendsJsonHeaderUpdates.h"
#include "core/interfaces/ITQStreamHeaderReceiver.h"
#include "core/interfaces/ISendsTQStreamHeaders.h"
#include "core/interfaces/IV7IMGHeaderUpdateReceiver.h"
#include "core/interfaces/ISupportsTqPEGFullFrameGathering.h"
#include "core/interfaces/ISupportsResync.h"
#include "core/interfaces/ISendsIndexInfo.h"
#include "core/interfaces/IIndexInfoReceiver.h"
#include "core/interfaces/ITqPEGIndexListener.h"
#include "core/interfaces/ITqPEGSourceWithIndex.h"

// Playback
#include "core/interfaces/IPlayerModeControl.h"
#include "core/interfaces/ISupportsPositioning.h"
#include "core/interfaces/IPlayerControl.h"
#include "core/interfaces/IStoryModeControl.h"
#include "core/interfaces/IPlayerModeControlExtQt.h"
#include "core/interfaces/IPlayerControlExtQt.h"
#include "core/interfaces/IStoryModeControlExtQt.h"

// Camera sessions and devices
#include "core/interfaces/INodeSession.h"
#include "core/interfaces/IRequiresAsyncActivation.h"
#include "core/interfaces/INodeDeviceError.h"
#include "core/interfaces/INodeDevice.h"
#include "core/interfaces/IContextSwitch.h"
#include "core/interfaces/INodeConfigSession.h"
#include "core/interfaces/INodeAlarmSession.h"
#include "core/interfaces/IAlarmSession.h"
#include "core/interfaces/IEventProducer.h"
#include "core/interfaces/INodeIOCommands.h"
#include "core/interfaces/INodeLiveChannel.h"
#include "core/interfaces/INodePlaybackChannel.h"
#include "core/interfaces/IRecordingDiskSession.h"
#include "core/interfaces/IConciergeSession.h"
#include "core/interfaces/IMediaArchiveSession.h"
#include "core/interfaces/IObjectTrackingSession.h"
#include "core/interfaces/IFormattingControl.h"
#include "core/interfaces/IFormattingControlSession.h"
#include "core/interfaces/INodeSimpleImageViewer.h"
#include "core/interfaces/IHttpError.h"
#include "core/interfaces/IQtObject.h"
#include "core/interfaces/IQtWidget.h"
#include "core/interfaces/IComponent.h"
#include "core/interfaces/ICanBeLocalized.h"
#include "core/interfaces/INodeDriverComponent.h"
#include "core/interfaces/ISupportsReboot.h"
#include "core/interfaces/IConfigTransfer.h"
#include "core/interfaces/ICertificateTransfer.h"

// Pan, tilt and zoom
#include "core/interfaces/ICameraMounting.h"
#include "core/interfaces/IContinuousPTZControl.h"
#include "core/interfaces/IContinuousPTZControlSession.h"
#include "core/interfaces/IPTZConfiguration.h"
#include "core/interfaces/IStepPTZControlSession.h"
#include "core/interfaces/IContinuousPTZControlSimple.h"
#include "core/interfaces/IStepPTZControlSimple.h"
#include "core/interfaces/IPTZControlSimple.h"
#include "core/interfaces/IPtzControllerAdapter.h"
#include "core/interfaces/IClickWindowControl.h"

// Byte I/O
#include "core/interfaces/ISupportsNonBlockingIOInterface.h"
#include "core/interfaces/IIOInterface.h"
#include "core/interfaces/IRandomAccessIO.h"

// Events and event storage
#include "core/interfaces/IEventListener.h"
#include "core/interfaces/IEventConsumer.h"
#include "core/interfaces/EventIterator.h"
#include "core/interfaces/IEventRetrievalInterface.h"
#include "core/interfaces/IEventStorageStatusInterface.h"
#include "core/interfaces/IStorageObject.h"

// Recording search
#include "core/interfaces/ISegmentSearchable.h"
#include "core/interfaces/ISegmentSearch.h"
#include "core/interfaces/ISegmentLocatorInterface.h"
#include "core/interfaces/ISegmentLocatorControlInterface.h"
#include "core/interfaces/ISegmentPartRetrieval.h"

// Outside the model
#include "core/interfaces/HTTPListener.h"
#include "core/interfaces/IRequest.h"
#include "core/interfaces/ISink.h"
#include "core/interfaces/ISource.h"

// Constants of the model
#include "core/interfaces/HttpErrorNames.h"
#include "core/interfaces/MathAbs.h"
