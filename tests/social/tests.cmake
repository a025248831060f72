# The social features, one fragment a concern (social: the observer list, the manager and its plug-in calls; link:
# the account link dialog and the cloud copy).
foreach(area social link)
  include(${CMAKE_CURRENT_LIST_DIR}/${area}.cmake OPTIONAL)
endforeach()
