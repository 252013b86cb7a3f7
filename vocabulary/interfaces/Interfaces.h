#pragma once

// All interfaces of the libraries' interface model, for units that use many.

#include "interfaces/IInterface.h"
#include "interfaces/IPersistDestination.h"

// Roots of the model
#include "interfaces/InterfaceStub.h"
#include "interfaces/IErrorState.h"
#include "interfaces/ItqmInterface.h"

// Low-level object library
#include "interfaces/tqmInterface.h"
#include "interfaces/tqmEventStorageStatusInterface.h"
#include "interfaces/tqmEventRetrievalInterface.h"

// Stream processing
#include "interfaces/IStreamProcessor.h"
#include "interfaces/IStreamSource.h"
#include "interfaces/IStreamProcessingControl.h"
#include "interfaces/IPrimaryStreamProcessor.h"
#include "interfaces/IDeferVideoOutputDecider.h"
#include "interfaces/IStreamPosInfoProvider.h"
#include "interfaces/IFrameInfoProvider.h"
#include "interfaces/ICanUseFrameInfoUpdates.h"
#include "interfaces/IChannel.h"
#include "interfaces/IChannelCapabilities.h"
#include "interfaces/IChannelCapabilitiesExtQt.h"
#include "interfaces/ILiveStreaming.h"

// Video and image processing
#include "interfaces/IVideoReceiver.h"
#include "interfaces/ISendsVideo.h"
#include "interfaces/IVideoTileReceiver.h"
#include "interfaces/ISendsVideoTiles.h"
#include "interfaces/IImageProcessing.h"
#include "interfaces/IImagePostProcControlSimple.h"
#include "interfaces/IImageModeProviderExtQt.h"
#include "interfaces/ISettingsOwner.h"
#include "interfaces/ISettings.h"
#include "interfaces/IScalingSettings.h"

// Audio
#include "interfaces/IAudioOutFormats.h"
#include "interfaces/ISendsAudio.h"
#include "interfaces/ISendsAudioBlocksBySharing.h"
#include "interfaces/IAudioInFormats.h"
#include "interfaces/IAudioReceiver.h"
#include "interfaces/ISharingAudioBlockReceiver.h"
#include "interfaces/ISoundCaptureBuffer.h"
#include "interfaces/ISoundCaptureDevice.h"
#include "interfaces/IAudioOut.h"
#include "interfaces/IAudioOutControl.h"

// TqPEG stream
#include "interfaces/ITqPEGParser.h"
#include "interfaces/ITqPEGScanDecoder.h"
#include "interfaces/ITqPEGFrameReceiver.h"
#include "interfaces/ISendsUndecodedTqPEGFrames.h"
#include "interfaces/ITQAlarmCounterUpdateReceiver.h"
#include "interfaces/ISendsTQAlarmCounterUpdates.h"
#include "interfaces/ITQFHeaderUpdateReceiver.h"
#include "interfaces/ISendsTQFHeaderUpdates.h"
#include "interfaces/IJsonHeaderUpdateReceiver.h"
#include "interfaces/ISendsJsonHeaderUpdates.h"
#include "interfaces/ITQStreamHeaderReceiver.h"
#include "interfaces/ISendsTQStreamHeaders.h"
#include "interfaces/IV7IMGHeaderUpdateReceiver.h"
#include "interfaces/ISupportsTqPEGFullFrameGathering.h"
#include "interfaces/ISupportsResync.h"
#include "interfaces/ISendsIndexInfo.h"
#include "interfaces/IIndexInfoReceiver.h"
#include "interfaces/ITqPEGIndexListener.h"
#include "interfaces/ITqPEGSourceWithIndex.h"

// Playback
#include "interfaces/IPlayerModeControl.h"
#include "interfaces/ISupportsPositioning.h"
#include "interfaces/IPlayerControl.h"
#include "interfaces/IStoryModeControl.h"
#include "interfaces/IPlayerModeControlExtQt.h"
#include "interfaces/IPlayerControlExtQt.h"
#include "interfaces/IStoryModeControlExtQt.h"

// Camera sessions and devices
// (The configuration and concierge sessions are written in the device driver
// kit's property and record types and live beside them: devicedriverkit/.)
#include "interfaces/INodeSession.h"
#include "interfaces/IRequiresAsyncActivation.h"
#include "interfaces/INodeDeviceError.h"
#include "interfaces/INodeDevice.h"
#include "interfaces/IContextSwitch.h"
#include "interfaces/INodeAlarmSession.h"
#include "interfaces/IAlarmSession.h"
#include "interfaces/IEventProducer.h"
#include "interfaces/INodeIOCommands.h"
#include "interfaces/INodeLiveChannel.h"
#include "interfaces/INodePlaybackChannel.h"
#include "interfaces/IRecordingDiskSession.h"
#include "interfaces/IMediaArchiveSession.h"
#include "interfaces/IObjectTrackingSession.h"
#include "interfaces/IFormattingControl.h"
#include "interfaces/IFormattingControlSession.h"
#include "interfaces/INodeSimpleImageViewer.h"
#include "interfaces/IHttpError.h"
#include "interfaces/IQtObject.h"
#include "interfaces/IQtWidget.h"
#include "interfaces/IComponent.h"
#include "interfaces/ICanBeLocalized.h"
#include "interfaces/INodeDriverComponent.h"
#include "interfaces/ISupportsReboot.h"
#include "interfaces/IConfigTransfer.h"
#include "interfaces/ICertificateTransfer.h"

// Pan, tilt and zoom
#include "interfaces/ICameraMounting.h"
#include "interfaces/IContinuousPTZControl.h"
#include "interfaces/IContinuousPTZControlSession.h"
#include "interfaces/IPTZConfiguration.h"
#include "interfaces/IStepPTZControlSession.h"
#include "interfaces/IContinuousPTZControlSimple.h"
#include "interfaces/IStepPTZControlSimple.h"
#include "interfaces/IPTZControlSimple.h"
#include "interfaces/IPtzControllerAdapter.h"
#include "interfaces/IClickWindowControl.h"

// Byte I/O
#include "interfaces/ISupportsNonBlockingIOInterface.h"
#include "interfaces/IIOInterface.h"
#include "interfaces/IRandomAccessIO.h"

// Events and event storage
#include "interfaces/IEventListener.h"
#include "interfaces/IEventConsumer.h"
#include "interfaces/EventIterator.h"
#include "interfaces/IEventRetrievalInterface.h"
#include "interfaces/IEventStorageStatusInterface.h"
#include "interfaces/IStorageObject.h"

// Recording search
#include "interfaces/ISegmentSearchable.h"
#include "interfaces/ISegmentSearch.h"
#include "interfaces/ISegmentLocatorInterface.h"
#include "interfaces/ISegmentLocatorControlInterface.h"
#include "interfaces/ISegmentPartRetrieval.h"

// Outside the model
#include "interfaces/HTTPListener.h"
#include "interfaces/IRequest.h"
#include "interfaces/ISink.h"
#include "interfaces/ISource.h"

// Constants of the model
#include "interfaces/HttpErrorNames.h"
#include "interfaces/MathAbs.h"
