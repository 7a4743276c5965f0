#pragma once
// UMovieSceneTrack and UMovieScenePropertyTrack: a track animates one aspect of its bound
// object through its sections; a property track animates the property it names.

#include <string>

#include "MovieScene/MovieSceneSection.h"

class UMovieSceneTrack : public UMovieSceneSignedObject {
  DECLARE_ENGINE_CLASS(UMovieSceneTrack, UMovieSceneSignedObject)
 public:
  virtual const TArray<UMovieSceneSection*>& GetAllSections() const;
};

class UMovieScenePropertyTrack : public UMovieSceneTrack {
  DECLARE_ENGINE_CLASS(UMovieScenePropertyTrack, UMovieSceneTrack)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  void SetPropertyNameAndPath(FName InPropertyName, const std::string& InPropertyPath);
  // Adds the section once.
  void AddSection(UMovieSceneSection& Section);
  const TArray<UMovieSceneSection*>& GetAllSections() const override { return Sections; }
  // The section that applies at the time: the last in the list whose range holds it, or null.
  UMovieSceneSection* FindSectionAt(double TimeInTicks) const;

  FName PropertyName;
  std::string PropertyPath;
  TArray<UMovieSceneSection*> Sections;
};
