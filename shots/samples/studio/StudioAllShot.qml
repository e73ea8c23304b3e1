// The theme studio with every feature.
import Orvia

StudioShot {
    features: ThemeStudioModel.AllFeatures
}
